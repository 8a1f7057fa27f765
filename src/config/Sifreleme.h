#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

// Ciphers and encodings of the stored settings, the remembered password and the password digest.
//
// Settings key: Radix64Coz of the program key, its ELF hash, an 8-byte block (check value,
// day count, hash; little-endian) mixed in place by XTEA under a fixed 16-byte key and written
// as 16 upper-case hexadecimal characters.
//
// AyarCoz: cipher key = MD5 of the settings key text; the stored value is standard Base64 of
// AES-128 blocks enciphered one by one (no chaining). The last block keeps the remaining bytes of
// the plain text, zero-filled, with their count (0..15) in its last byte. AyarCoz3DES is the same
// with two-key Triple-DES on 8-byte blocks (count 0..7). The plain text is taken as 8-bit
// (Latin-1) characters.

// Any setting or remembered value that cannot be read back.
class AyarHatasi : public std::runtime_error {
public:
    explicit AyarHatasi(const std::string &message) : std::runtime_error(message) {}
};

// A stored value that is not valid Base64, not a whole number of blocks, or whose count or fill
// bytes are wrong (a wrong key shows up the same way). The message is "Invalid file format".
class GecersizDosyaBicimi : public AyarHatasi {
public:
    GecersizDosyaBicimi() : AyarHatasi("Invalid file format") {}
};

// The program's own 64-symbol alphabet.
extern const char Radix64Alfabe[65];

// Marker in front of an encoded text that holds characters above code 255: such a text is
// encoded as its UTF-8 bytes and written behind this symbol (which is not in the alphabet).
inline constexpr QChar Radix64Utf8Isareti = QLatin1Char('~');

// Decodes the symbols to bytes (6 bits each, most significant first); stops at the first
// character that is not in the alphabet; leftover bits are dropped.
QByteArray Radix64CozBayt(const QString &text);
// Encodes bytes to symbols (8 bits each); the last symbol carries the remaining bits shifted up.
// No filler symbol.
QString Radix64KodlaBayt(const QByteArray &bytes);

// Text forms: characters up to code 255 are one byte each, so such a text decodes to itself.
// A text with a character above 255 is encoded as Radix64Utf8Isareti + the encoding of its UTF-8
// bytes, and Radix64Coz reads that form back.
QString Radix64Coz(const QString &text);
QString Radix64Kodla(const QString &text);

// ELF hash of the bytes (each byte unsigned).
quint32 ElfHash(const QByteArray &bytes);

// The build's program key (symbols of the alphabet above).
QString ProgramAnahtari();

// The settings key derived from a program key: 16 upper-case hexadecimal characters.
QString AyarAnahtari(const QString &programKey = ProgramAnahtari());

// Decipher / encipher one stored setting. The deciphering side throws GecersizDosyaBicimi;
// the enciphering side throws AyarHatasi for a character above code 255.
QString AyarCoz(const QString &base64, const QString &keyText);
QString AyarSifrele(const QString &plain, const QString &keyText);
QString AyarCoz3DES(const QString &base64, const QString &keyText);
QString AyarSifrele3DES(const QString &plain, const QString &keyText);

// Windows-1254 (the Turkish Windows code page). A character that the code page does not hold
// becomes "?". `tamami` (optional) is set to false when that happened.
QByteArray Windows1254Bayt(const QString &text, bool *tamami = nullptr);
QString Windows1254Metin(const QByteArray &bytes);

// Password digest: MD5 of the text's Windows-1254 bytes as 32 upper-case hexadecimal characters.
QString SifreOzeti(const QString &text);
