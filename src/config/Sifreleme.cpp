/*
 * Implements the settings ciphers, the program's own radix-64 coding, the ELF hash and a
 * Windows-1254 code page. AyarAnahtari turns a program key into the settings key by decoding it
 * with Radix64CozBayt, hashing it with ElfHash and mixing the result with XTEA. AyarCoz and
 * AyarSifrele hash that key text with MD5 and hand whole blocks to OpenSSL through blokCoz,
 * blokSifrele and ecb, which keep the count byte in the last block. SifreOzeti hashes the bytes
 * that Windows1254Bayt produces.
 */
#include "config/Sifreleme.h"

#include <QCryptographicHash>
#include <QList>

#include <openssl/evp.h>

#include <array>
#include <memory>

// The position of a symbol is its 6-bit value; the 65th char is the terminating zero.
const char Radix64Alfabe[65] = "5sOFxVBzJcmZdeEA9CpRGSlPfgNYvkhL_Qi84H2Wot6j03qrKD-17wTnbUyXuIMa";

namespace {

// Constants that make every enciphered setting agree with the installation tool.
const char kProgramAnahtari[] = "mTgCnV_y7h7DqQura3cZeyP";
// These constants enter the block built in AyarAnahtari; changing any of them changes every
// derived settings key, and values stored under the old key no longer decipher.
constexpr quint16 kKontrolDegeri = 0x011D;
constexpr quint16 kGunSayisi = 41899;  // 17.09.2014 counted from 30.12.1899
constexpr std::array<quint8, 16> kKaristirmaAnahtari = {
    0xEC, 0x76, 0x2F, 0x28, 0x93, 0x28, 0x4A, 0x5F,
    0x64, 0xAD, 0x33, 0x24, 0x35, 0xE6, 0xDC, 0x2E};

int alfabeSirasi(QChar c)
{
    if (c.unicode() > 127)
        return -1;
    // The bound 64 keeps the terminating zero from matching a NUL character.
    for (int i = 0; i < 64; ++i)
        if (Radix64Alfabe[i] == c.toLatin1())
            return i;
    return -1;
}

bool latin1Mi(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() > 255)
            return false;
    return true;
}

// The top byte is widened before shifting because an int shifted by 24 could reach its sign bit;
// the lower bytes fit as int.
quint32 okuLE32(const quint8 *p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (quint32(p[3]) << 24); }

void yazLE32(quint8 *p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = quint8(v >> (8 * i));
}

// XTEA, 32 rounds, on one 64-bit block.
void xteaKaristir(quint8 block[8], const std::array<quint8, 16> &key)
{
    quint32 k[4];
    for (int i = 0; i < 4; ++i)
        k[i] = okuLE32(key.data() + 4 * i);
    // The block is read as two little-endian words and written back in place, so only 8 bytes
    // change.
    quint32 v0 = okuLE32(block), v1 = okuLE32(block + 4), sum = 0;
    constexpr quint32 delta = 0x9E3779B9;
    for (int i = 0; i < 32; ++i) {
        v0 += (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + k[sum & 3]);
        sum += delta;
        v1 += (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + k[(sum >> 11) & 3]);
    }
    yazLE32(block, v0);
    yazLE32(block + 4, v1);
}

// Deleter for unique_ptr, so the context is freed on every way out, throws included.
struct EvpSil {
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Enciphers or deciphers whole blocks in ECB mode without padding.
QByteArray ecb(const EVP_CIPHER *cipher, const QByteArray &key, const QByteArray &data, bool encipher)
{
    std::unique_ptr<EVP_CIPHER_CTX, EvpSil> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || cipher == nullptr
        || EVP_CipherInit_ex(ctx.get(), cipher, nullptr,
                             reinterpret_cast<const unsigned char *>(key.constData()), nullptr,
                             encipher ? 1 : 0) != 1
        || EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
        throw AyarHatasi("cipher unavailable");
    // Room for one extra block for EVP_CipherFinal_ex; with padding off it adds no bytes, and the
    // buffer is cut to the length produced.
    QByteArray out(data.size() + EVP_CIPHER_CTX_block_size(ctx.get()), '\0');
    int len = 0, tail = 0;
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &len, reinterpret_cast<const unsigned char *>(data.constData()),
                         int(data.size())) != 1
        || EVP_CipherFinal_ex(ctx.get(), o + len, &tail) != 1)
        throw GecersizDosyaBicimi();
    out.resize(len + tail);
    return out;
}

QByteArray anahtarOzeti(const QString &keyText)
{
    // The 16-byte MD5 digest is the key for both AES-128 and two-key Triple-DES.
    return QCryptographicHash::hash(keyText.toLatin1(), QCryptographicHash::Md5);
}

QString blokCoz(const EVP_CIPHER *cipher, int blockSize, const QString &base64, const QString &keyText)
{
    const auto decoded = QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // The Latin-1 check comes first in meaning, because toLatin1 would silently turn wider
    // characters into other bytes and the Base64 check alone would miss them.
    if (!latin1Mi(base64.trimmed()) || !decoded || decoded.decoded.isEmpty()
        || decoded.decoded.size() % blockSize != 0)
        throw GecersizDosyaBicimi();
    QByteArray plain = ecb(cipher, anahtarOzeti(keyText), decoded.decoded, false);
    const qsizetype lastStart = plain.size() - blockSize;
    // Example with 8-byte blocks and 16 bytes deciphered: a last byte of 5 means bytes 13..14 must
    // be zero and 13 bytes are kept.
    const int count = quint8(plain.at(plain.size() - 1));
    if (count >= blockSize)
        throw GecersizDosyaBicimi();
    for (qsizetype i = lastStart + count; i < plain.size() - 1; ++i)
        if (plain.at(i) != '\0')
            throw GecersizDosyaBicimi();
    plain.truncate(lastStart + count);
    return QString::fromLatin1(plain);
}

QString blokSifrele(const EVP_CIPHER *cipher, int blockSize, const QString &plainText, const QString &keyText)
{
    if (!latin1Mi(plainText))
        throw AyarHatasi("only characters up to code 255 can be enciphered");
    QByteArray plain = plainText.toLatin1();
    const int rest = int(plain.size() % blockSize);
    // A block is always appended, a whole one when rest is 0, so the count byte always has a
    // place; "ABC" with 8-byte blocks becomes ABC, four zeros, then 3.
    plain.append(QByteArray(blockSize - rest, '\0'));
    plain[plain.size() - 1] = char(rest);
    return QString::fromLatin1(ecb(cipher, anahtarOzeti(keyText), plain, true).toBase64());
}

// Windows-1254 bytes 0x80..0x9F; 0 marks an unassigned byte.
constexpr char16_t kCp1254Ust[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0, 0x0178};

// The six letters where the code page differs from Latin-1 above 0x9F.
struct TurkHarfi {
    char16_t unicode;
    quint8 bayt;
};
// Searched in both directions: a byte to its letter when decoding, a letter to its byte when
// encoding.
constexpr TurkHarfi kTurkHarfleri[6] = {
    {0x011E, 0xD0}, {0x0130, 0xDD}, {0x015E, 0xDE}, {0x011F, 0xF0}, {0x0131, 0xFD}, {0x015F, 0xFE}};

// Example 0xDD gives İ (U+0130); an unassigned byte in 0x80..0x9F keeps its own number as the code
// point, and the rest of the range is Latin-1.
char16_t cp1254Karakter(quint8 b)
{
    if (b >= 0x80 && b <= 0x9F)
        return kCp1254Ust[b - 0x80] ? kCp1254Ust[b - 0x80] : char16_t(b);
    for (const TurkHarfi &t : kTurkHarfleri)
        if (t.bayt == b)
            return t.unicode;
    return char16_t(b);
}

int cp1254Bayt(char32_t c)
{
    if (c < 0x80)
        return int(c);
    for (const TurkHarfi &t : kTurkHarfleri) {
        if (t.unicode == c)
            return t.bayt;
        // Example U+00D0 (Ð) gives -1, because its byte now means Ğ.
        if (t.bayt == c)
            return -1;  // Ğ İ Ş ğ ı ş took the places of Ð Ý Þ ð ý þ
    }
    if (c >= 0xA0 && c <= 0xFF)
        return int(c);
    // Entries holding 0 are unassigned bytes and are never matched.
    for (int i = 0; i < 32; ++i)
        if (kCp1254Ust[i] && kCp1254Ust[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

// Example: symbols of value 1 and 2 give acc 66 with 12 bits, so byte 4 is written and 4 bits
// holding 2 are left over and dropped at the end.
QByteArray Radix64CozBayt(const QString &text)
{
    QByteArray out;
    quint32 acc = 0;
    int bits = 0;
    for (QChar c : text) {
        const int index = alfabeSirasi(c);
        // The first foreign symbol ends the decoding, so the UTF-8 marker has to be removed before
        // calling this.
        if (index < 0)
            break;
        acc = (acc << 6) | quint32(index);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.append(char((acc >> bits) & 0xFF));
            // Only the bits not yet written are kept, so the accumulator never holds more than 13
            // bits.
            acc &= (1u << bits) - 1;
        }
    }
    return out;
}

QString Radix64KodlaBayt(const QByteArray &bytes)
{
    QString out;
    quint32 acc = 0;
    int bits = 0;
    for (char b : bytes) {
        acc = (acc << 8) | quint8(b);
        bits += 8;
        // Example byte 0xFF: symbol 63 is written and 2 bits remain, which the tail writes as
        // symbol 48.
        while (bits > 5) {
            bits -= 6;
            out.append(QLatin1Char(Radix64Alfabe[(acc >> bits) & 63]));
        }
        acc &= (1u << bits) - 1;
    }
    if (bits > 0)
        out.append(QLatin1Char(Radix64Alfabe[(acc << (6 - bits)) & 63]));
    return out;
}

QString Radix64Coz(const QString &text)
{
    // With the marker the bytes are UTF-8; without it each byte is one Latin-1 character.
    if (text.startsWith(Radix64Utf8Isareti))
        return QString::fromUtf8(Radix64CozBayt(text.mid(1)));
    return QString::fromLatin1(Radix64CozBayt(text));
}

QString Radix64Kodla(const QString &text)
{
    // A text with no character above 255 is written without the marker.
    if (latin1Mi(text))
        return Radix64KodlaBayt(text.toLatin1());
    return Radix64Utf8Isareti + Radix64KodlaBayt(text.toUtf8());
}

quint32 ElfHash(const QByteArray &bytes)
{
    quint32 h = 0;
    for (char c : bytes) {
        h = (h << 4) + quint8(c);
        // The top nibble is folded back into bits 4..7 and then cleared, so the hash stays below
        // 2^28.
        const quint32 g = h & 0xF0000000u;
        if (g)
            h ^= g >> 24;
        h &= ~g;
    }
    return h;
}

QString ProgramAnahtari() { return QString::fromLatin1(kProgramAnahtari); }

QString AyarAnahtari(const QString &programKey)
{
    quint8 block[8];
    block[0] = quint8(kKontrolDegeri);
    block[1] = quint8(kKontrolDegeri >> 8);
    block[2] = quint8(kGunSayisi);
    block[3] = quint8(kGunSayisi >> 8);
    // Only the symbols before the first foreign character count towards the hash.
    yazLE32(block + 4, ElfHash(Radix64CozBayt(programKey)));
    xteaKaristir(block, kKaristirmaAnahtari);
    // 8 bytes give 16 hexadecimal characters.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(block), 8).toHex().toUpper());
}

QString AyarCoz(const QString &base64, const QString &keyText)
{
    return blokCoz(EVP_aes_128_ecb(), 16, base64, keyText);
}

QString AyarSifrele(const QString &plain, const QString &keyText)
{
    return blokSifrele(EVP_aes_128_ecb(), 16, plain, keyText);
}

// EVP_des_ede_ecb is two-key Triple-DES, which takes the whole 16-byte MD5 key.
QString AyarCoz3DES(const QString &base64, const QString &keyText)
{
    return blokCoz(EVP_des_ede_ecb(), 8, base64, keyText);
}

QString AyarSifrele3DES(const QString &plain, const QString &keyText)
{
    return blokSifrele(EVP_des_ede_ecb(), 8, plain, keyText);
}

QByteArray Windows1254Bayt(const QString &text, bool *tamami)
{
    QByteArray out;
    out.reserve(text.size());
    bool all = true;
    // Working on UCS-4 makes a character outside the BMP one "?" rather than two.
    for (char32_t c : text.toUcs4()) {
        const int b = cp1254Bayt(c);
        all = all && b >= 0;
        out.append(b >= 0 ? char(b) : '?');
    }
    if (tamami)
        *tamami = all;
    return out;
}

QString Windows1254Metin(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    // Every byte maps to exactly one character, so decoding never fails.
    for (char b : bytes)
        out.append(QChar(cp1254Karakter(quint8(b))));
    return out;
}

QString SifreOzeti(const QString &text)
{
    // Characters the code page lacks are hashed as "?"; the 16-byte digest gives 32 hexadecimal
    // characters.
    return QString::fromLatin1(
        QCryptographicHash::hash(Windows1254Bayt(text), QCryptographicHash::Md5).toHex().toUpper());
}
