// Ciphers of the stored settings, the program's radix-64 encoding and the password digest.

#include "config/Sifreleme.h"

#include <QtTest>

#include <iconv.h>
#include <openssl/evp.h>

#include <memory>

// Covers the two settings ciphers, the key they use, the ELF hash, the radix-64 byte and text
// encoding, and the password digest with its Windows-1254 table.
class TstSifreleme : public QObject {
    Q_OBJECT
private slots:
    void elfHash_data();
    void elfHash();
    void ayarAnahtariDondurulmus();

    void gidisDonus_data();
    void gidisDonus();
    void bilinenDegerler_data();
    void bilinenDegerler();
    void bozukGirdi_data();
    void bozukGirdi();
    void yanlisAnahtar();
    void sekizBitUstuSifrelenmez();

    void radix64TumBaytlar();
    void radix64Bilinen_data();
    void radix64Bilinen();
    void radix64YabanciKarakterdeDurur();
    void radix64Metin_data();
    void radix64Metin();

    void sifreOzeti_data();
    void sifreOzeti();
    void windows1254TablosuIconvIleAyni();
};

void TstSifreleme::elfHash_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint32>("hash");
    QTest::newRow("empty") << QByteArray() << 0x00000000u;
    QTest::newRow("a") << QByteArray("a") << 0x00000061u;
    // Each step shifts left by four and adds the byte: 0x61 → 0x610 + 0x62 = 0x672 → 0x6720 + 0x63
    // = 0x6783. No high nibble is set yet, so no folding happens.
    QTest::newRow("abc") << QByteArray("abc") << 0x00006783u;
    QTest::newRow("hello world") << QByteArray("hello world") << 0x0114AC14u;
    // Bytes above 0x7F count as unsigned (a signed reading gives 0x0FFF61C1).
    QTest::newRow("high bytes") << QByteArray("\x80\xFF\x41", 3) << 0x00009031u;
}

void TstSifreleme::elfHash()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint32, hash);
    QCOMPARE(ElfHash(bytes), hash);
}

void TstSifreleme::ayarAnahtariDondurulmus()
{
    // Every installed Ayarlar.ini depends on this value: a change of a constant shows here.
    const QString key = AyarAnahtari();
    QCOMPARE(key, QStringLiteral("86212E257B6D7954"));
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{16}$")).match(key).hasMatch());
    // The function takes an argument, and passing "0" must give a different key from the default
    // call.
    QVERIFY(AyarAnahtari(QStringLiteral("0")) != key);
}

void TstSifreleme::gidisDonus_data()
{
    QTest::addColumn<bool>("aes");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("cipherBytes");
    for (int length : {0, 1, 7, 8, 9, 15, 16, 17, 31}) {
        // Padding always adds bytes, so a plain text that fills whole blocks gains an extra block.
        // For AES, length 15 gives (15/16+1)*16 = 16 bytes and length 16 gives 32; for 3DES with
        // 8-byte blocks, length 8 gives 16.
        QTest::addRow("aes %d", length) << true << length << (length / 16 + 1) * 16;
        QTest::addRow("3des %d", length) << false << length << (length / 8 + 1) * 8;
    }
}

void TstSifreleme::gidisDonus()
{
    QFETCH(bool, aes);
    QFETCH(int, length);
    QFETCH(int, cipherBytes);
    QString plain;
    for (int i = 0; i < length; ++i)
        plain.append(QChar(0x20 + (i * 37) % 224));  // printable ASCII and Latin-1 letters
    const QString key = AyarAnahtari();
    const QString stored = aes ? AyarSifrele(plain, key) : AyarSifrele3DES(plain, key);
    // The stored value must be the base64 of the raw cipher bytes, with exactly the padded length.
    QCOMPARE(QByteArray::fromBase64(stored.toLatin1()).size(), cipherBytes);
    QCOMPARE(aes ? AyarCoz(stored, key) : AyarCoz3DES(stored, key), plain);
}

void TstSifreleme::bilinenDegerler_data()
{
    // Recorded once from this build and checked against `openssl enc -nopad` with the key
    // MD5("86212E257B6D7954"); installed settings files must keep deciphering to these.
    QTest::addColumn<bool>("aes");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("stored");
    QTest::newRow("aes port") << true << "1433" << "8v7EHOldHmbhVIJW7vGKCw==";
    QTest::newRow("aes empty") << true << "" << "MDfbu5pYfoRONtP6m4Z6Wg==";
    QTest::newRow("aes 16 bytes") << true << "0123456789abcdef"
                                  << "bfVWOgPFLeLgeWn2hqFvMDA327uaWH6ETjbT+puGelo=";
    QTest::newRow("3des user") << false << "b2b_user" << "2iQGJBMYOyDT7ayz587CpQ==";
    QTest::newRow("3des sa") << false << "sa" << "xbkQ+Oj1/tw=";
}

void TstSifreleme::bilinenDegerler()
{
    QFETCH(bool, aes);
    QFETCH(QString, plain);
    QFETCH(QString, stored);
    const QString key = AyarAnahtari();
    // Both directions are pinned, so enciphering must be deterministic (no random IV). Any change
    // to the key, the mode or the padding breaks these rows.
    QCOMPARE(aes ? AyarSifrele(plain, key) : AyarSifrele3DES(plain, key), stored);
    QCOMPARE(aes ? AyarCoz(stored, key) : AyarCoz3DES(stored, key), plain);
}

void TstSifreleme::bozukGirdi_data()
{
    QTest::addColumn<bool>("aes");
    QTest::addColumn<QString>("stored");
    const QString key = AyarAnahtari();
    // A valid value whose last block says it keeps 200 bytes / whose fill is not zero.
    auto blok = [&](bool aes, QByteArray plainBlock) {
        // The lambda enciphers one hand-built final block with the MD5 of the key, so the test
        // decides every padding byte that the decipher routine will see.
        std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX *)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
        const QByteArray k = QCryptographicHash::hash(key.toLatin1(), QCryptographicHash::Md5);
        // The cipher is AES-128-ECB, or two-key triple DES in ECB, which also takes the 16-byte
        // MD5 as its key. ECB needs no IV, hence the null last argument.
        EVP_EncryptInit_ex(ctx.get(), aes ? EVP_aes_128_ecb() : EVP_des_ede_ecb(), nullptr,
                           reinterpret_cast<const unsigned char *>(k.constData()), nullptr);
        // Without this, OpenSSL would append its own padding block, and the crafted block would no
        // longer be the last one.
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
        QByteArray out(plainBlock.size(), '\0');
        int len = 0;
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &len,
                          reinterpret_cast<const unsigned char *>(plainBlock.constData()), int(plainBlock.size()));
        return QString::fromLatin1(out.toBase64());
    };
    for (bool aes : {true, false}) {
        const int n = aes ? 16 : 8;
        const char *c = aes ? "aes" : "3des";
        QTest::addRow("%s not base64", c) << aes << "ab$d!!==";
        QTest::addRow("%s empty", c) << aes << "";
        // n - 3 bytes is not a multiple of the block size, so it cannot be a whole cipher text.
        QTest::addRow("%s part of a block", c) << aes << QString::fromLatin1(QByteArray(n - 3, 'x').toBase64());
        QByteArray countTooBig(n, '\0');
        // The last byte of the final block is the count of data bytes it keeps. Both a count equal
        // to the block size and a count of 200 must be refused, so only counts below the block
        // size pass.
        countTooBig[n - 1] = char(n);
        QTest::addRow("%s count = block size", c) << aes << blok(aes, countTooBig);
        countTooBig[n - 1] = char(200);
        QTest::addRow("%s count 200", c) << aes << blok(aes, countTooBig);
        QByteArray dirtyFill(n, '\0');
        dirtyFill[0] = 'A';
        dirtyFill[n - 2] = 'Z';
        dirtyFill[n - 1] = 1;
        // The count of 1 marks only byte 0 as data. The bytes between the data and the count must
        // be zero, so the 'Z' makes the block invalid.
        QTest::addRow("%s fill not zero", c) << aes << blok(aes, dirtyFill);
        // These characters are outside Latin-1, so the value cannot be base64. It must still end
        // in the format error rather than any other failure.
        QTest::addRow("%s non-latin text", c) << aes << QStringLiteral("şşşşşşşşşşşşşşşşşşşşşşşş");
    }
}

void TstSifreleme::bozukGirdi()
{
    QFETCH(bool, aes);
    QFETCH(QString, stored);
    const QString key = AyarAnahtari();
    // Only GecersizDosyaBicimi with this exact message passes. Any other exception type escapes
    // the catch and fails the test, and a normal return reaches QFAIL.
    try {
        aes ? AyarCoz(stored, key) : AyarCoz3DES(stored, key);
        QFAIL("deciphered a malformed value");
    } catch (const GecersizDosyaBicimi &e) {
        QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("Invalid file format"));
    }
}

void TstSifreleme::yanlisAnahtar()
{
    // With a wrong key the count byte is random; strict checks refuse instead of returning
    // garbage as a host name. Over many values at most a rare accident may pass.
    int refused = 0;
    for (int i = 0; i < 50; ++i) {
        const QString stored = AyarSifrele(QStringLiteral("host-%1.example").arg(i), AyarAnahtari());
        try {
            AyarCoz(stored, QStringLiteral("0000000000000000"));
        } catch (const GecersizDosyaBicimi &) {
            ++refused;
        }
    }
    // Two of the fifty values may pass by chance, when a wrong-key block happens to show a valid
    // count and an all-zero fill.
    QVERIFY2(refused >= 48, qPrintable(QString::number(refused)));
}

void TstSifreleme::sekizBitUstuSifrelenmez()
{
    // The AES path refuses characters above 0xFF ('ş') with AyarHatasi, while the 3DES path
    // round-trips Latin-1 letters.
    QVERIFY_THROWS_EXCEPTION(AyarHatasi, AyarSifrele(QStringLiteral("şifre"), AyarAnahtari()));
    QCOMPARE(AyarCoz3DES(AyarSifrele3DES(QStringLiteral("çöü Ç"), AyarAnahtari()), AyarAnahtari()),
             QStringLiteral("çöü Ç"));
}

void TstSifreleme::radix64TumBaytlar()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // Every byte value 0..255 must survive a round trip.
    QCOMPARE(Radix64CozBayt(Radix64KodlaBayt(all)), all);
    for (int n = 0; n <= 10; ++n) {
        // The slices of length 0..10 start at varied offsets; for example, n = 10 takes bytes
        // 180..189.
        const QByteArray part = all.mid(250 - n * 7, n);
        const QString encoded = Radix64KodlaBayt(part);
        // No padding characters are added: the length is ceil(8n/6), so 1 byte gives 2 characters,
        // 2 bytes give 3 and 3 bytes give 4.
        QCOMPARE(encoded.size(), (8 * n + 5) / 6);
        QCOMPARE(Radix64CozBayt(encoded), part);
    }
}

void TstSifreleme::radix64Bilinen_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("indexes");
    // The expected values are indexes into Radix64Alfabe, so only the bit grouping is tested, not
    // the alphabet's characters. 0x41 = 01000001 splits into 010000 = 16 and 01 filled with zeros
    // to 010000 = 16.
    QTest::newRow("A") << QByteArray("A") << QList<int>{16, 16};
    QTest::newRow("AB") << QByteArray("AB") << QList<int>{16, 20, 8};
    // FF 00 81 = 111111 110000 000010 000001 gives 63, 48, 2 and 1: the bits are taken most
    // significant first.
    QTest::newRow("three bytes") << QByteArray("\xFF\x00\x81", 3) << QList<int>{63, 48, 2, 1};
}

void TstSifreleme::radix64Bilinen()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, indexes);
    QString expected;
    for (int i : indexes)
        expected.append(QLatin1Char(Radix64Alfabe[i]));
    QCOMPARE(Radix64KodlaBayt(bytes), expected);
}

void TstSifreleme::radix64YabanciKarakterdeDurur()
{
    // Decoding stops at the first character outside the alphabet. A trailing '\r', or a '='
    // followed by more text, is ignored, but a leading space leaves nothing to decode, so the
    // result is empty.
    const QString encoded = Radix64Kodla(QStringLiteral("parola"));
    QCOMPARE(Radix64Coz(encoded + QStringLiteral("\r")), QStringLiteral("parola"));
    QCOMPARE(Radix64Coz(encoded + QStringLiteral("=") + encoded), QStringLiteral("parola"));
    QCOMPARE(Radix64Coz(QStringLiteral(" ") + encoded), QString());
}

void TstSifreleme::radix64Metin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("marked");
    QString latin1;
    for (int c = 1; c < 256; ++c)
        latin1.append(QChar(c));
    // The loop starts at code 1, so this row covers codes 1..255, none of which may bring the
    // mark.
    QTest::newRow("every code up to 255") << latin1 << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("ASCII") << QStringLiteral("Abc123!") << false;
    // Text with any character above 255 must start with Radix64Utf8Isareti, and must still decode
    // back to the same text.
    QTest::newRow("Turkish letters") << QStringLiteral("şğıİŞĞ çöü") << true;
    QTest::newRow("euro and emoji") << QStringLiteral("a€b😀") << true;
}

void TstSifreleme::radix64Metin()
{
    QFETCH(QString, text);
    QFETCH(bool, marked);
    const QString encoded = Radix64Kodla(text);
    QCOMPARE(encoded.startsWith(Radix64Utf8Isareti), marked);
    QCOMPARE(Radix64Coz(encoded), text);
    // After the optional mark, every character must come from the alphabet.
    for (QChar c : encoded.mid(marked ? 1 : 0))
        QVERIFY(QByteArray(Radix64Alfabe).contains(c.toLatin1()));
}

void TstSifreleme::sifreOzeti_data()
{
    // Expected values from Python: hashlib.md5(text.encode('cp1254', errors='replace')).
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digest");
    QTest::addColumn<QString>("utf8Digest");
    // The first digest is uppercase hex MD5 over the Windows-1254 bytes; the second is over UTF-8.
    // For ASCII the two agree, and for Turkish letters or € they differ.
    QTest::newRow("abc") << "abc" << "900150983CD24FB0D6963F7D28E17F72" << "900150983CD24FB0D6963F7D28E17F72";
    QTest::newRow("1234") << "1234" << "81DC9BDB52D04DC20036DBD8313ED055" << "81DC9BDB52D04DC20036DBD8313ED055";
    QTest::newRow("şifre") << "şifre" << "D4DD79D98929717F0907E7057938D6B8" << "905FED16367AC5F65922DA066223AEEB";
    QTest::newRow("ŞİFRE") << "ŞİFRE" << "FC5A07F2F8C75040F089C1A6040EFFD0" << "A7E03B3FBBE4B66035B328DE44C6AB61";
    QTest::newRow("çöü") << "çöü" << "ADFFC1F837A7915211CAA082CE750CFD" << "5F6E195A8442EBFE4F0CAB806FA8E9B9";
    QTest::newRow("ı") << "ı" << "DA564F38413A243E30E8C8C07FCCC5D8" << "8DED568231F5E3B7F6E65AE73F6F9A81";
    QTest::newRow("ğĞüÜ€") << "ğĞüÜ€" << "7E90BB31CF5521A78F104F11E115121C" << "EAB4F86381B8C71B90304C117EC6E4C4";
    // ā has no byte in the code page. Like the unmappable letters tested at the end of this file,
    // it is sent as '?'.
    QTest::newRow("outside the code page") << "aā" << "771D1F0F5E79495265522D3392FFBADB" << "741AD0DADA4DB62914A6285019194C5C";
}

void TstSifreleme::sifreOzeti()
{
    QFETCH(QString, text);
    QFETCH(QString, digest);
    QFETCH(QString, utf8Digest);
    QCOMPARE(SifreOzeti(text), digest);
    QCOMPARE(QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper()),
             utf8Digest);
}

void TstSifreleme::windows1254TablosuIconvIleAyni()
{
    // iconv acts as a reference for the code page: each byte is converted on its own, and the
    // program's table is checked against it in both directions.
    iconv_t cd = iconv_open("UTF-32LE", "CP1254");
    QVERIFY(cd != iconv_t(-1));
    int compared = 0;
    for (int b = 0; b < 256; ++b) {
        char in = char(b);
        char32_t out = 0;
        char *inPtr = &in;
        char *outPtr = reinterpret_cast<char *>(&out);
        size_t inLeft = 1, outLeft = sizeof out;
        // This resets the conversion state before each byte, so a failed byte cannot affect the
        // next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1))
            continue;  // unassigned in the code page
        const QString text = QString::fromUcs4(&out, 1);
        QCOMPARE(Windows1254Metin(QByteArray(1, char(b))), text);
        bool complete = false;
        QCOMPARE(Windows1254Bayt(text, &complete), QByteArray(1, char(b)));
        QVERIFY(complete);
        ++compared;
    }
    iconv_close(cd);
    QCOMPARE(compared, 256 - 7);  // 81 8D 8E 8F 90 9D 9E are unassigned
    bool complete = true;
    // Ý and ý are in Latin-1 but not in Windows-1254. Each becomes '?', and complete is cleared.
    QCOMPARE(Windows1254Bayt(QStringLiteral("Ýý"), &complete), QByteArray("??"));
    QVERIFY(!complete);
}

QTEST_GUILESS_MAIN(TstSifreleme)
#include "tst_sifreleme.moc"
