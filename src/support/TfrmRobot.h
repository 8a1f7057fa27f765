#pragma once

#include "support/DestekDeposu.h"

#include <QDialog>
#include <QSqlDatabase>
#include <functional>
#include <optional>

class QLineEdit;
class QTableWidget;
class QToolButton;

// "Robot Kelime Kayıtları": staff keep the robot word list (a correct word and its wrong
// forms). The left bar "İşlemler" holds "Kayıt Ekle", "Kayıt Sil", "Kaydet", "Vazgeç"; the
// record shown is browsed, edited or being added, and the buttons follow that state. Words
// are stored simplified (HarfSadelestir) and looked up the same way, so a word typed with
// Turkish letters finds its row instead of adding a second one.
class TfrmRobot : public QDialog {
    Q_OBJECT
public:
    enum class Durum { Kapali, Gezinti, Duzenleme, Ekleme };

    explicit TfrmRobot(const QSqlDatabase &db, QWidget *parent = nullptr);

    Durum durum() const { return m_durum; }
    std::optional<DestekDeposu::RobotKaydi> kayit() const { return m_kayit; }

    QToolButton *btnEkle = nullptr;
    QToolButton *btnSil = nullptr;
    QToolButton *btnKaydet = nullptr;
    QToolButton *btnVazgec = nullptr;
    QLineEdit *edtDogru = nullptr;
    QLineEdit *edtYanlis = nullptr;
    QTableWidget *grdRobot = nullptr;

    // Leaving "Doğru Kelime" (tests call it directly).
    void dogruKelimeBirakildi();
    void kaydet();
    void sil();
    void vazgec();
    void ekle();
    // Double-click on the list row.
    void satirSec(int row);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Saves or deletes through the repository; on success back to the refreshed list, on a
    // failure the error handler.
    void kaydiDegistir(const std::function<void(DestekDeposu &)> &is);
    void durumAyarla(Durum d);
    void listeyiYukle();
    void temizle();
    QSqlDatabase m_db;
    Durum m_durum = Durum::Kapali;
    std::optional<DestekDeposu::RobotKaydi> m_kayit;
    bool m_ilk = true;
};
