#include "forms/info_form.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <algorithm>

#include "controls/build.h"
#include "controls/speed_button.h"
#include "platform/host.h"
#include "platform/version_block.h"
#include "qt/application.h"
#include "qt/desktop.h"

namespace korvalen {
namespace {

constexpr const char* kLameProjectUrl = "https://lame.sourceforge.io/";
constexpr const char* kWebUrl = "https://korvalen.example.org/";
constexpr const char* kMailAddress = "korvalen@example.org";
constexpr const char* kMailSubject = "Korvalenに対する質問・感想";
constexpr const char* kCredit = "(C) 2026 The Korvalen developers";

// Static texts and labels size themselves to their caption: never narrower than the text.
QLabel* fitted(QLabel* label) {
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    return label;
}

QPixmap banner(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(QStringLiteral(":/icons/about_banner.svg")).render(&painter);
    return pixmap;
}

}  // namespace

TFormInfo::TFormInfo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormInfo"));
    setWindowTitle(QStringLiteral("Korvalen について"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(294, 192);
    setModal(true);
    // Centred over the main window, its frame and ours counted alike.
    if (parent != nullptr) {
        const QRect owner = parent->window()->frameGeometry();
        const QSize frame = owner.size() - parent->window()->size() + size();
        move(owner.topLeft() +
             QPoint((owner.width() - frame.width()) / 2, (owner.height() - frame.height()) / 2));
    }

    // Built in the order of declaration, so that ButtonOK comes first in the tab order.
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setGeometry(116, 161, 75, 25);
    Bevel1 = makeBevel(this, "Bevel1", {6, 155, 280, 2});
    Image1 = makeLabel(this, "Image1", QString(), {0, 0, 300, 31});
    Image1->setPixmap(banner(Image1->size()));
    StaticText1 =
        fitted(makeLabel(this, "StaticText1", QStringLiteral("Korvalen"), {8, 98, 131, 17}));
    StaticText2 =
        fitted(makeLabel(this, "StaticText2", QString::fromUtf8(kCredit), {8, 128, 183, 17}));
    StaticText3 = fitted(
        makeLabel(this, "StaticText3", QStringLiteral("==Special Thanks=="), {8, 35, 106, 17}));
    StaticText4 =
        fitted(makeLabel(this, "StaticText4", QStringLiteral("The LAME Project"), {8, 50, 88, 17}));
    LabelURL = fitted(
        hinted(makeLabel(this, "LabelURL", QString::fromLatin1(kLameProjectUrl), {8, 65, 118, 13}),
               QStringLiteral("クリックするとThe LAME Projectのページを開きます。")));
    LabelURL->setCursor(Qt::PointingHandCursor);
    LabelURL->installEventFilter(this);
    SpeedButtonWeb = hinted(new SpeedButton(this, "SpeedButtonWeb",
                                            QStringLiteral(":/icons/web.svg"), {228, 123, 26, 26}),
                            QStringLiteral("作者のページを規定のブラウザで開きます。"));
    SpeedButtonMail =
        hinted(new SpeedButton(this, "SpeedButtonMail", QStringLiteral(":/icons/mail.svg"),
                               {260, 123, 26, 26}),
               QStringLiteral("作者へメールを規定のメーラーで作成します。"));
    LabelVer = makeLabel(this, "LabelVer", QString(), {8, 113, 41, 13});
    LabelVer->setText(QStringLiteral("Ver ") +
                      QString::fromStdString(fileVersion(executablePath())));
    fitted(LabelVer);

    connect(ButtonOK, &QPushButton::clicked, this, guarded([this] { ButtonOKClick(); }));
    connect(SpeedButtonWeb, &SpeedButton::clicked, this,
            guarded([this] { SpeedButtonWebClick(); }));
    connect(SpeedButtonMail, &SpeedButton::clicked, this,
            guarded([this] { SpeedButtonMailClick(); }));
}

bool TFormInfo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LabelURL) {
        switch (event->type()) {
            case QEvent::Enter:
                LabelURLMouseEnter();
                break;
            case QEvent::Leave:
                LabelURLMouseLeave();
                break;
            case QEvent::MouseButtonRelease: {
                // A click is a left press and release over the label.
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() == Qt::LeftButton &&
                    LabelURL->rect().contains(mouse->position().toPoint())) {
                    LabelURLClick();
                }
                break;
            }
            default:
                break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormInfo::LabelURLMouseEnter() {
    QPalette palette = LabelURL->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    LabelURL->setPalette(palette);
    QFont font = LabelURL->font();
    font.setUnderline(true);
    LabelURL->setFont(font);
}

void TFormInfo::LabelURLMouseLeave() {
    setFontColour(LabelURL, FontColour::WindowText);
    QFont font = LabelURL->font();
    font.setUnderline(false);
    LabelURL->setFont(font);
}

void TFormInfo::LabelURLClick() {
    Desktop::openUrl(QUrl(LabelURL->text()));
}

void TFormInfo::SpeedButtonWebClick() {
    Desktop::openUrl(QUrl(QString::fromLatin1(kWebUrl)));
}

void TFormInfo::SpeedButtonMailClick() {
    // The subject goes as it is written; the URL encodes it as the desktop needs it.
    Desktop::openUrl(QUrl(QStringLiteral("mailto:") + QString::fromLatin1(kMailAddress) +
                          QStringLiteral("?subject=") + QString::fromUtf8(kMailSubject)));
}

void TFormInfo::ButtonOKClick() {
    deleteLater();
    accept();
}

}  // namespace korvalen
