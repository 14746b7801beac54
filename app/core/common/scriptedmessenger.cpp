/*
 * Records messages and questions in the public lists and returns queued answers in the order
 * answer() added them. The constructor saves the messenger it replaces, so nested instances
 * restore each other as they leave scope in reverse order.
 */
#include "app/core/common/scriptedmessenger.h"

ScriptedMessenger::ScriptedMessenger() : m_previous(currentMessenger()) { setMessenger(this); }

ScriptedMessenger::~ScriptedMessenger() { setMessenger(m_previous); }

void ScriptedMessenger::showMessage(const QString& text, int kind) { messages.append({text, kind}); }

bool ScriptedMessenger::askYesNo(const QString& question) {
    questions.append(question);
    return m_answers.isEmpty() ? false : m_answers.takeFirst();
}

void ScriptedMessenger::clear() {
    messages.clear();
    questions.clear();
    m_answers.clear();
}

QStringList ScriptedMessenger::texts() const {
    QStringList out;
    for (const auto& m : messages)
        out << m.text;
    return out;
}
