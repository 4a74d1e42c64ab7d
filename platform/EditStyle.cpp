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
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, QColor::fromRgb(style.background));
        palette.setColor(group, QPalette::Window, QColor::fromRgb(style.background));
        palette.setColor(group, QPalette::Text, QColor::fromRgb(style.textColour));
    }
    edit.setPalette(palette);
    if (style.lowerCase || style.digitsOnly)
        new EditKeyFilter(edit, style.lowerCase, style.digitsOnly); // owned by the edit
}

EditKeyFilter::EditKeyFilter(QLineEdit& edit, bool lowerCase, bool digitsOnly)
    : QObject(&edit), lowerCase_(lowerCase), digitsOnly_(digitsOnly) {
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
    if (digitsOnly_) {
        for (QChar c : text)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return true; // swallowed, as the classic digits-only edit does
    }
    if (lowerCase_ && text != text.toLower()) {
        static_cast<QLineEdit*>(watched)->insert(text.toLower());
        return true;
    }
    return false;
}
