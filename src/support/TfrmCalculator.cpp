/*
 * A calculator dialog that passes each button click or accepted key to HesapMakinesi as one
 * character, then shows that object's ekran() text. All arithmetic and state live in m_hesap. The
 * display and buttons take no focus, so typed keys reach the dialog's keyPressEvent.
 */
#include "support/TfrmCalculator.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

TfrmCalculator::TfrmCalculator(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmCalculator"));
    setWindowTitle(QStringLiteral("Hesap Makinası"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    edtEkran = new QLineEdit(QStringLiteral("0"), this);
    edtEkran->setObjectName(QStringLiteral("edtEkran"));
    edtEkran->setReadOnly(true);
    edtEkran->setAlignment(Qt::AlignRight);
    edtEkran->setFocusPolicy(Qt::NoFocus);
    QFont f = edtEkran->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    edtEkran->setFont(f);

    auto *grid = new QGridLayout(this);
    grid->addWidget(edtEkran, 0, 0, 1, 4);
    struct Dugme {
        const char *text;
        char key;
    };
    // The second value of each entry is the character sent to tus: '\b' for the back arrow, '~'
    // for ±, ',' for the decimal sign.
    const Dugme dugmeler[5][4] = {
        {{"C", 'C'}, {"←", '\b'}, {"%", '%'}, {"÷", '/'}},
        {{"7", '7'}, {"8", '8'}, {"9", '9'}, {"×", '*'}},
        {{"4", '4'}, {"5", '5'}, {"6", '6'}, {"−", '-'}},
        {{"1", '1'}, {"2", '2'}, {"3", '3'}, {"+", '+'}},
        {{"±", '~'}, {"0", '0'}, {",", ','}, {"=", '='}},
    };
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) {
            const Dugme &d = dugmeler[r][c];
            auto *b = new QPushButton(QString::fromUtf8(d.text), this);
            // The object name uses the key's character code, so the "7" button becomes "btn_55"
            // and the back arrow "btn_8".
            b->setObjectName(QStringLiteral("btn_%1").arg(int(d.key)));
            b->setFocusPolicy(Qt::NoFocus);
            b->setMinimumHeight(40);
            const QChar key = QLatin1Char(d.key);
            connect(b, &QPushButton::clicked, this, [this, key] { dugmeBas(key); });
            grid->addWidget(b, r + 1, c);
        }
    }
    setFixedSize(316, 317);
}

void TfrmCalculator::dugmeBas(QChar key)
{
    m_hesap.tus(key);
    edtEkran->setText(m_hesap.ekran());
}

void TfrmCalculator::keyPressEvent(QKeyEvent *event)
{
    // Enter, Backspace and Delete are mapped to '=', '\b' and 'C' before the text check, since
    // their typed text is not in the accepted set.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        dugmeBas(QLatin1Char('='));
        return;
    case Qt::Key_Backspace:
        dugmeBas(QLatin1Char('\b'));
        return;
    case Qt::Key_Delete:
        dugmeBas(QLatin1Char('C'));
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        break;
    }
    const QString text = event->text();
    // Only single characters from this set are passed on, including '.' and lower-case 'c' as
    // typed; anything else goes to QDialog's own handling.
    if (text.size() == 1 && QStringLiteral("0123456789,.+-*/=%cC").contains(text.at(0))) {
        dugmeBas(text.at(0));
        return;
    }
    QDialog::keyPressEvent(event);
}
