#include "core/ui/TTypedLengthValidator.h"

#include <QLineEdit>

#include <algorithm>
#include <limits>

TTypedLengthValidator::TTypedLengthValidator(QLineEdit* edit, int limit)
    : QValidator(edit), m_edit(edit), m_limit(limit), m_accepted(edit->text().size()) {
    // The edit's own limit (32,767 unless set) would cut a stored text too.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setValidator(this);
}

QValidator::State TTypedLengthValidator::validate(QString& input, int&) const {
    // The edit asks with its new text in place: a text set by code (setText clears the modified
    // flag) is taken as it is; the user's change only up to the limit, or to the length the text
    // had.
    if (m_edit->isModified() && input.size() > std::max<qsizetype>(m_limit, m_accepted))
        return Invalid;
    m_accepted = input.size();
    return Acceptable;
}
