#pragma once

#include "runtime/form/formmodel.h"

class QAbstractButton;

// A window as a view over its form: each control bound to its field both ways, each button to
// its action, the form's messages and questions shown through the one message function.
namespace runtime {

class FormFields;

// What the window's title adds while its results belong to other inputs than those shown.
extern const QString StaleResultsText;

// Binds the window's controls to the form's fields of the same names: the controls show the
// form's texts now and whenever the form changes them, and what the engineer types or picks
// reaches the form at once. Results whose inputs changed turn grey and the title says
// "结果未更新" until the next calculation; Return in an input field goes on (formkeys.h) and
// Tab passes over the results.
void BindFields(FormFields &fields, FormModel &form);

// A click of the button runs the form's action of the button's objectName; the button is
// enabled when the form lets the action run.
void BindAction(QAbstractButton *button, FormModel &form);

// The form's messages shown in message boxes and its questions asked in them, through
// ShowMessage and AskQuestion.
void ShowFormMessages(FormModel &form);

} // namespace runtime
