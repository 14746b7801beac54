#pragma once

#include "app/core/common/messages.h"

#include <QList>
#include <QStringList>

// A messenger for tests: records every message and question, and answers
// questions from a queue (false once the queue is empty). Installs itself on
// construction and restores the previous messenger on destruction.
class ScriptedMessenger : public Messenger {
public:
    struct Message {
        QString text;
        int kind;
    };

    ScriptedMessenger();
    ~ScriptedMessenger() override;

    void showMessage(const QString& text, int kind) override;
    bool askYesNo(const QString& question) override;

    void answer(bool yes) { m_answers.append(yes); }
    void clear();

    QList<Message> messages;
    QStringList questions;
    QStringList texts() const;

private:
    QList<bool> m_answers;
    Messenger* m_previous;
};
