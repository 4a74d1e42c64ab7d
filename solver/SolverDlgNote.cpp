// The solver's note about its kept work: amber words left of Resolver, where they are on
// screen in the collapsed and the expanded shape, wrapped to their box, smaller when long, and
// the whole text in the tooltip and for screen readers when even the smallest size needs
// more rows than the box has.
#include "solver/SolverDlg.h"

#include "platform/ProgramFonts.h"
#include "platform/QtGeometry.h"
#include "solver/SolverAccessible.h"
#include "tool/NoteLayout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

namespace {

constexpr int kLargestText = 12;
constexpr int kSmallestText = 9;
constexpr QRgb kNoteAmber = qRgb(255, 190, 40);

QFont NoteFont(int pixelSize) {
    QFont font;
    // Its rows are closer than Nimbus Sans's, so three fit the box.
    font.setFamilies(QStringList{ProgramFonts().control});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

NoteMeasure NoteFontMeasure() {
    return {
        [](std::string_view text, int pixelSize) {
            return QFontMetrics(NoteFont(pixelSize))
                .horizontalAdvance(
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        },
        [](int pixelSize) { return QFontMetrics(NoteFont(pixelSize)).lineSpacing(); },
    };
}

} // namespace

void CSolverDlg::CreateWorkNote() {
    workNote_ = std::make_unique<QLabel>(this);
    workNote_->setObjectName(QStringLiteral("work note"));
    workNote_->setGeometry(ToQRect(SolverSkin::kWorkNote));
    workNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    workNote_->setTextFormat(Qt::PlainText);
    QPalette palette = workNote_->palette();
    palette.setColor(QPalette::WindowText, QColor(kNoteAmber));
    workNote_->setPalette(palette);
    workNote_->hide();
}

void CSolverDlg::ShowWorkNote() {
    const std::string& note = work_->Note().empty() ? readNote_ : work_->Note();
    reader_->NoteShown(note);
    if (note.empty()) {
        workNote_->hide();
        workNote_->clear();
        return;
    }
    const Rect box = SolverSkin::kWorkNote;
    const NoteLayout layout =
        LayOutNote(note, box.Width(), box.Height(), kLargestText, kSmallestText, NoteFontMeasure());
    QStringList rows;
    for (const std::string& row : layout.rows)
        rows << QString::fromStdString(row);
    const QString whole = QString::fromStdString(note);
    workNote_->setFont(NoteFont(layout.pixelSize));
    workNote_->setText(rows.join(QLatin1Char('\n')));
    workNote_->setToolTip(whole);
    workNote_->setAccessibleName(whole);
    workNote_->show();
}
