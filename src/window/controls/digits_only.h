#pragma once

class QLineEdit;

namespace korvalen {

// Makes an edit refuse every typed character but the digits 0 to 9. Text the program puts
// into the edit is not checked, nor is pasted text.
void makeDigitsOnly(QLineEdit* edit);

// Whether makeDigitsOnly was applied to the edit.
bool isDigitsOnly(const QLineEdit* edit);

}  // namespace korvalen
