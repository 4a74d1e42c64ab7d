#pragma once

#include <string>
#include <vector>

class QLineEdit;

// Copies a window's text fields to and from their edit controls in one call. Writing sets a
// control only when its text differs, so only real changes raise its change notification.
class FieldExchange {
  public:
    void Bind(QLineEdit& control, std::string& field);
    // true: controls to fields; false: fields to controls.
    void UpdateData(bool saveAndValidate);

  private:
    struct Binding {
        QLineEdit* control;
        std::string* field;
    };
    std::vector<Binding> bindings_;
};
