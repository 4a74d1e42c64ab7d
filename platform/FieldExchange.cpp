/*
 * Stores a raw pointer to each bound edit and string, so both must stay alive and in place for as
 * long as UpdateData may be called.
 */
#include "platform/FieldExchange.h"

#include <QLineEdit>

void FieldExchange::Bind(QLineEdit& control, std::string& field) {
    bindings_.push_back({&control, &field});
}

void FieldExchange::UpdateData(bool saveAndValidate) {
    for (const Binding& binding : bindings_) {
        if (saveAndValidate) {
            *binding.field = binding.control->text().toStdString();
        } else {
            const QString text = QString::fromStdString(*binding.field);
            if (binding.control->text() != text)
                binding.control->setText(text);
        }
    }
}
