#include "tool/AboutDlg.h"

#include "layout/Rect.h"
#include "platform/FontCache.h"
#include "platform/QtGeometry.h"
#include "res/ResourcePaths.h"
#include "tool/KeyGuide.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <algorithm>

namespace {

// A control's place given in dialog units.
QRect Box(int x, int y, int width, int height) {
    return ToQRect(Rect::FromDialogUnits(x, y, width, height));
}

struct TextLine {
    int x, y, width;
    Qt::Alignment alignment;
    const char* text;
};

// Eight dialog units per line; the notices under the sample plot, the credits under the emblem.
constexpr int kLineHeight = 8;
// The key list under the credits, scrolled when the font makes it taller than its box.
constexpr int kKeysTop = 176;
constexpr int kKeysHeight = 180;
const TextLine kTextLines[] = {
    {7, 128, 170, Qt::AlignHCenter, "Resolución de Ecuaciones"},
    {7, 143, 205, Qt::AlignLeft, "Programa libre para enseñar análisis numérico."},
    {7, 154, 204, Qt::AlignLeft, "Se entrega tal cual, sin garantía de ninguna clase."},
    {188, 96, 131, Qt::AlignHCenter, "Proyecto Quentar"},
    {188, 106, 131, Qt::AlignHCenter, "Análisis Numérico I"},
    {200, 120, 110, Qt::AlignLeft, "Ecuaciones: cinco métodos"},
    {200, 130, 110, Qt::AlignLeft, "Ajuste: siete métodos"},
    {188, 144, 131, Qt::AlignHCenter, "El equipo de Quentar"},
};

// The keys of the three windows under the credits: a heading per window, then a paragraph per
// entry, its keys and what they do parted by a tab. Paragraphs rather than a table, because a
// table's text carries invisible cell marks that a screen reader would read out; the tab stop and
// a hanging indent keep the two columns. `keysWidth` is the widest keys text in pixels.
QString KeyGuideHtml(int keysWidth) {
    QString html;
    for (const KeyGuideSection& section : KeyGuide()) {
        html += QStringLiteral("<p style='margin:4px 0 2px 0'><b>%1</b></p>")
                    .arg(QString::fromUtf8(section.window).toHtmlEscaped());
        for (const KeyGuideEntry& entry : section.entries)
            html += QStringLiteral("<p style='margin:0 0 0 %1px; text-indent:-%1px; "
                                   "white-space:pre-wrap'>%2\t%3</p>")
                        .arg(keysWidth)
                        .arg(QString::fromUtf8(entry.keys).toHtmlEscaped(),
                             QString::fromUtf8(entry.action).toHtmlEscaped());
    }
    return html;
}

// The widest keys text of the guide in the given font, with room before its action.
int KeysColumnWidth(const QFontMetrics& metrics) {
    int widest = 0;
    for (const KeyGuideSection& section : KeyGuide())
        for (const KeyGuideEntry& entry : section.entries)
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(entry.keys)));
    return widest + 10;
}

QLabel* AddPicture(QWidget* parent, const QString& resource, QRect box, const char* name) {
    auto* picture = new QLabel(parent);
    picture->setAccessibleName(QString::fromUtf8(name));
    picture->setPixmap(QPixmap(resource));
    picture->setAlignment(Qt::AlignCenter);
    picture->setGeometry(box);
    return picture;
}

// The box's corner that centres it over the window it was called from, kept on the screen.
QPoint CentredOver(const QWidget& caller, QSize size) {
    const QRect over = caller.window()->frameGeometry();
    QRect box(QPoint(0, 0), size);
    box.moveCenter(over.center());
    if (const QScreen* screen = caller.screen()) {
        const QRect room = screen->availableGeometry();
        box.moveLeft(std::max(room.left(), std::min(box.left(), room.right() + 1 - box.width())));
        box.moveTop(std::max(room.top(), std::min(box.top(), room.bottom() + 1 - box.height())));
    }
    return box.topLeft();
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Acerca de . . .");
    // Blocks the window that opened it (and the launcher behind a tool), not the tray icon.
    setWindowModality(Qt::WindowModal);
    setFont(ControlFont());
    setFixedSize(Box(0, 0, 326, kKeysTop + kKeysHeight + 7).size());
    if (parent)
        move(CentredOver(*parent, size()));

    // Children are owned by the dialog, as Qt parents own their widgets.
    auto* ok = new QPushButton("OK", this);
    ok->setGeometry(Box(59, 7, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* title = new QLabel("Quentar", this);
    title->setGeometry(Box(7, 29, 170, 12));

    AddPicture(this, AboutPictureResourcePath(154), Box(19, 39, 133, 86),
               "Gráfica de ejemplo: una función y su derivada");
    AddPicture(this, AboutPictureResourcePath(153), Box(219, 14, 79, 78),
               "Emblema de Quentar: una curva que corta el eje en su raíz");

    for (const TextLine& line : kTextLines) {
        auto* label = new QLabel(QString::fromUtf8(line.text), this);
        label->setAlignment(line.alignment | Qt::AlignVCenter);
        label->setGeometry(Box(line.x, line.y, line.width, kLineHeight));
    }

    auto* keysCaption = new QLabel("Teclas", this);
    keysCaption->setGeometry(Box(7, kKeysTop - 10, 100, kLineHeight));
    auto* keys = new QTextBrowser(this);
    keys->setGeometry(Box(7, kKeysTop, 312, kKeysHeight));
    const int keysWidth = KeysColumnWidth(keys->fontMetrics());
    keys->setHtml(KeyGuideHtml(keysWidth));
    // Every keys text is narrower than the first stop, so each action starts there.
    keys->setTabStopDistance(keysWidth);
    keys->setAccessibleName("Teclas");
    keysCaption->setBuddy(keys);
}
