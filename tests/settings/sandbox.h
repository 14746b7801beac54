#pragma once

#include "app/core/common/scriptedmessenger.h"
#include "app/core/settings/installation.h"

#include <QByteArray>
#include <QTemporaryDir>

// A program folder of its own and a registry of its own for one test: the
// settings read and write a temporary folder, the registry layer a test
// organisation whose store lives in that folder, and messages are recorded.
class SettingsSandbox {
public:
    SettingsSandbox();
    ~SettingsSandbox();

    QString folder() const { return m_dir.path(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

    // A complete installation with test values and its writing.
    static settings::Installation sample();
    void install(const settings::Installation& values = sample()) const;

    ScriptedMessenger messages;

private:
    QTemporaryDir m_dir;
};
