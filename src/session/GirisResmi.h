#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// The login window's picture: the built-in one, or the company's picture from its web site.

// The built-in login picture (362 x 356), drawn by the program itself.
QPixmap yerlesikGirisResmi();

// Fetches the company's login picture in the background: when the address answers 200 or 302
// (redirects are not followed for that check, the cache is bypassed), the picture is
// downloaded into "Media/Giris.jpg" of the user's cache folder and, when it loads, handed over
// through resimHazir. Nothing is reported when the address is unreachable or the download or
// the picture is bad: the built-in picture simply stays.
class GirisResmiYukleyici : public QObject {
    Q_OBJECT
public:
    explicit GirisResmiYukleyici(QObject *parent = nullptr);
    ~GirisResmiYukleyici() override;

    // The company picture's address for a web address ("" when the web address is not http/https).
    static QUrl resimAdresi(const QString &companyWeb);
    // Where the downloaded picture is kept.
    static QString dosyaYolu();

    void baslat(const QUrl &address);
    bool calisiyor() const;

    static constexpr int ZamanAsimiMs = 5000;
    static constexpr qint64 EnBuyukBoyut = 8 * 1024 * 1024;

signals:
    void resimHazir(const QPixmap &picture);
    void bitti();

private:
    QNetworkReply *istek(const QUrl &address, bool followRedirects);
    void kontrolBitti();
    void indirmeBitti();
    void sonuclandir(const QByteArray &data);

    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    QUrl m_address;
};
