#pragma once

#include <QValidator>

class QLineEdit;

// Limits what the user types into an edit to a number of characters, where QLineEdit's
// maxLength (which it lifts) would also cut a longer text set by code (a stored text is then kept whole and
// written back as it was). A text set by code is always taken; typing may shorten a text that is
// longer than the limit, but never makes it longer than the limit or than it already is.
class TTypedLengthValidator : public QValidator {
    Q_OBJECT
public:
    // The validator is installed on the edit and owned by it.
    TTypedLengthValidator(QLineEdit* edit, int limit);

    State validate(QString& input, int& pos) const override;
    int Limit() const { return m_limit; }

private:
    QLineEdit* m_edit;
    int m_limit;
    // The length of the text the edit holds, as last accepted.
    mutable qsizetype m_accepted = 0;
};
