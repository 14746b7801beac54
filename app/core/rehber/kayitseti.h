#pragma once

#include "app/core/db/resultset.h"

#include <QObject>
#include <QVariantMap>

namespace db {
class Database;
}

// The edit query of a record-editing form: a select over one table whose
// current row can be changed, a new row inserted and the current row deleted.
// Writes go to the table by its key field, every value as a parameter; after
// a write the select runs again and the written row becomes current.
class KayitSeti : public QObject {
    Q_OBJECT
public:
    enum Durum { dsInactive, dsBrowse, dsEdit, dsInsert };
    Q_ENUM(Durum)

    explicit KayitSeti(db::Database& db, QObject* parent = nullptr);

    // The select, and the table and key field the writes go to.
    void setSql(const QString& select);
    void setTablo(const QString& tablo, const QString& anahtarAlan);

    void open();
    void close();
    bool isOpen() const { return m_durum != dsInactive; }
    Durum durum() const { return m_durum; }

    int recordCount() const { return m_result ? m_result->rowCount() : 0; }
    int recNo() const { return m_row; }
    void setRecNo(int row);
    db::ResultSetPtr result() const { return m_result; }

    // The current row's value; the edited value while editing or inserting.
    QVariant value(const QString& alan) const;
    // Starts editing the current row (or changes the new row) when browsing.
    void setValue(const QString& alan, const QVariant& deger);

    void edit();
    void insert();
    // INSERT, or UPDATE by the key the row was read with, then reopen. A key
    // the user typed that another row already has is refused with a message
    // (false; the edit stays as it is).
    bool post();
    void cancel();
    void remove();  // DELETE the current row, then reopen; nothing without a row

Q_SIGNALS:
    void durumDegisti(KayitSeti::Durum durum);
    void veriDegisti();

private:
    void setDurum(Durum d);
    void reopenAt(const QVariant& key);
    bool anahtarKullaniliyor(const QVariant& key);

    db::Database& m_db;
    QString m_sql;
    QString m_tablo;
    QString m_anahtar;
    db::ResultSetPtr m_result;
    int m_row = 0;
    Durum m_durum = dsInactive;
    QVariantMap m_buffer;  // field (as the result names it) -> edited value
};
