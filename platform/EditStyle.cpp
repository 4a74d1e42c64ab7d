/*
 * Sets the look of a line edit and, when the style restricts typing, attaches a filter that sees
 * its key presses first. The filter returns true to swallow a key and false to let the edit handle
 * it as usual.
 */
#include "platform/EditStyle.h"

#include "platform/FontCache.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

void ApplyEditStyle(QLineEdit& edit, const EditStyle& style) {
    edit.setFrame(false);
    edit.setFont(ControlFont());
    edit.setMaxLength(style.maxLength);
    edit.setAlignment(style.centred ? Qt::AlignHCenter | Qt::AlignVCenter
                                    : Qt::AlignLeft | Qt::AlignVCenter);
    edit.setReadOnly(style.readOnly);
    if (style.readOnly)
        edit.setFocusPolicy(Qt::NoFocus);
    QPalette palette = edit.palette();
    // Each colour group is set, or the edit would change colours when its window loses focus or it
    // is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, QColor::fromRgb(style.background));
        palette.setColor(group, QPalette::Window, QColor::fromRgb(style.background));
        palette.setColor(group, QPalette::Text, QColor::fromRgb(style.textColour));
    }
    edit.setPalette(palette);
    if (style.lowerCase || style.decimalOnly)
        new EditKeyFilter(edit, style.lowerCase, style.decimalOnly); // owned by the edit
}

EditKeyFilter::EditKeyFilter(QLineEdit& edit, bool lowerCase, bool decimalOnly)
    : QObject(&edit), lowerCase_(lowerCase), decimalOnly_(decimalOnly) {
    // The filter is installed on this edit alone, which is what makes the casts of `watched` to
    // QLineEdit valid.
    edit.installEventFilter(this);
}

bool EditKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false; // editing keys and shortcuts keep their meaning
    if (decimalOnly_) {
        auto* edit = static_cast<QLineEdit*>(watched);
        // The separator the text keeps once the typed text replaces the selection.
        QString kept = edit->text();
        // With "1.5" and ".5" selected, only "1" is kept, so a new separator may be typed.
        if (edit->hasSelectedText())
            kept.remove(edit->selectionStart(), edit->selectedText().size());
        bool separator = kept.contains(QLatin1Char('.')) || kept.contains(QLatin1Char(','));
        for (QChar c : text) {
            if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
                if (separator)
                    return true; // a second separator would make the number unreadable
                // One key press can carry several characters, so a separator found in it counts
                // against the rest.
                separator = true;
            } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                return true; // swallowed
            }
        }
    }
    if (lowerCase_ && text != text.toLower()) {
        // insert() replaces the selection just as typing would; returning true then keeps the
        // capital from being entered as well.
        static_cast<QLineEdit*>(watched)->insert(text.toLower());
        return true;
    }
    return false;
}
