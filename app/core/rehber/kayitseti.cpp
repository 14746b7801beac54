/*
 * Keeps one editable cursor over the rows of a SELECT. open runs m_sql into a shared read-only
 * result, and value reads the current row. setValue collects edits in m_buffer while the state
 * moves from Browse to Edit or Insert. post writes the buffer to m_tablo as an INSERT or an UPDATE
 * keyed by m_anahtar, then reopenAt reruns the whole query and finds the row again. setSql and
 * setTablo must be called before open and post. durumDegisti fires only on a real change of state,
 * and veriDegisti fires after every move or reload.
 */
#include "app/core/rehber/kayitseti.h"

#include "app/core/db/database.h"
#include "app/core/common/messages.h"
#include "app/core/db/dberror.h"

KayitSeti::KayitSeti(db::Database& db, QObject* parent) : QObject(parent), m_db(db) {}

void KayitSeti::setSql(const QString& select) { m_sql = select; }

void KayitSeti::setTablo(const QString& tablo, const QString& anahtarAlan) {
    m_tablo = tablo;
    m_anahtar = anahtarAlan;
}

void KayitSeti::setDurum(Durum d) {
    if (d == m_durum)
        return;
    m_durum = d;
    Q_EMIT durumDegisti(d);
}

void KayitSeti::open() {
    m_result = std::make_shared<const db::ResultSet>(m_db.execute(m_sql));
    m_row = 0;
    m_buffer.clear();
    setDurum(dsBrowse);
    Q_EMIT veriDegisti();
}

void KayitSeti::close() {
    m_result.reset();
    m_buffer.clear();
    m_row = 0;
    setDurum(dsInactive);
    Q_EMIT veriDegisti();
}

// The target row is clamped: row 10 of a 4-row result lands on 3, and any row of an empty result
// lands on 0.
void KayitSeti::setRecNo(int row) {
    if ((m_durum == dsEdit || m_durum == dsInsert) && !post())
        return;  // refused: the edit stays on its row
    m_row = qBound(0, row, qMax(0, recordCount() - 1));
    Q_EMIT veriDegisti();
}

// Buffered edits win over the stored row and are matched without regard to case. While inserting,
// a field that is not in the buffer reads as invalid instead of taking the current row's value.
QVariant KayitSeti::value(const QString& alan) const {
    for (auto it = m_buffer.cbegin(); it != m_buffer.cend(); ++it)
        if (it.key().compare(alan, Qt::CaseInsensitive) == 0)
            return it.value();
    if (m_durum == dsInsert || !m_result || m_row >= m_result->rowCount())
        return {};
    const int c = m_result->columnIndex(alan);
    return c < 0 ? QVariant() : m_result->at(m_row, c);
}

void KayitSeti::setValue(const QString& alan, const QVariant& deger) {
    if (m_durum == dsInactive)
        throw db::DbError(QStringLiteral("Kayıt kümesi kapalı"));
    if (m_durum == dsBrowse)
        edit();
    // A field already buffered under any casing is overwritten in place, so post sends each field
    // once.
    for (auto it = m_buffer.begin(); it != m_buffer.end(); ++it)
        if (it.key().compare(alan, Qt::CaseInsensitive) == 0) {
            it.value() = deger;
            return;
        }
    m_buffer.insert(alan, deger);
}

void KayitSeti::edit() {
    if (m_durum == dsBrowse && recordCount() > 0)
        setDurum(dsEdit);
}

void KayitSeti::insert() {
    if (m_durum == dsInactive)
        return;
    m_buffer.clear();
    setDurum(dsInsert);
    Q_EMIT veriDegisti();
}

void KayitSeti::cancel() {
    if (m_durum != dsEdit && m_durum != dsInsert)
        return;
    m_buffer.clear();
    setDurum(dsBrowse);
    Q_EMIT veriDegisti();
}

bool KayitSeti::post() {
    if (m_durum != dsEdit && m_durum != dsInsert)
        return true;
    if (m_tablo.isEmpty() || m_anahtar.isEmpty())
        throw db::DbError(QStringLiteral("Kayıt kümesinin tablosu tanımlı değil"));
    db::ParamList params;
    QStringList fields;
    int n = 0;
    for (auto it = m_buffer.cbegin(); it != m_buffer.cend(); ++it) {
        const QString name = QStringLiteral("P%1").arg(++n);
        fields.append(it.key());
        params.append({name, db::paramTypeOf(it.value()), db::ParamDir::Input, it.value()});
    }
    // The row is updated by the key it was read with; the key it gets (the
    // edited one, when the user changed it) finds it again afterwards.
    QVariant okunan;
    // okunan is the key as the row was read, and it goes into the UPDATE's WHERE clause.
    if (m_durum == dsEdit && m_result) {
        const int c = m_result->columnIndex(m_anahtar);
        if (c >= 0 && m_row < m_result->rowCount())
            okunan = m_result->at(m_row, c);
    }
    QVariant key = value(m_anahtar);
    // For an insert, any non-null key is checked. For an edit, only a changed key is checked, and
    // the comparison is by text, so a row is never reported as clashing with itself. For example,
    // 17 read back and "17" entered count as unchanged.
    const bool anahtarDegisti = m_durum == dsInsert ? key.isValid() && !key.isNull()
                                                    : key.toString() != okunan.toString();
    if (anahtarDegisti && anahtarKullaniliyor(key)) {
        UyariGoster(QStringLiteral("%1 = %2 olan başka bir kayıt var. Kayıt yapılmadı; farklı bir değer giriniz.")
                        .arg(m_anahtar, key.toString()),
                    uyDikkat);
        // The buffer and the state are kept, so the user can correct the value and post again.
        return false;
    }
    if (m_durum == dsInsert) {
        if (!fields.isEmpty()) {
            QStringList marks;
            // Marks are numbered in buffer order, the same order as fields and params, so :P1
            // lines up with the first field.
            for (int i = 1; i <= fields.size(); ++i)
                marks.append(QStringLiteral(":P%1").arg(i));
            m_db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(m_tablo, fields.join(u','), marks.join(u',')),
                         params);
            if (!key.isValid())
                key = m_db.execute(QStringLiteral("SELECT @@IDENTITY")).at(0, 0);
        }
    } else if (!fields.isEmpty()) {
        QStringList sets;
        for (int i = 0; i < fields.size(); ++i)
            sets.append(QStringLiteral("%1=:P%2").arg(fields[i]).arg(i + 1));
        // Because ANAHTAR holds the key as it was read, an edit that changed the key still updates
        // the old row, and reopenAt then finds it under its new key.
        params.append({QStringLiteral("ANAHTAR"), db::paramTypeOf(okunan), db::ParamDir::Input, okunan});
        m_db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3=:ANAHTAR").arg(m_tablo, sets.join(u','), m_anahtar), params);
    }
    reopenAt(key);
    return true;
}

// Counts rows with this key in the whole table, not only in the rows that m_sql selects.
bool KayitSeti::anahtarKullaniliyor(const QVariant& key) {
    const db::ResultSet r = m_db.execute(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2=:ANAHTAR").arg(m_tablo, m_anahtar),
                                         {{QStringLiteral("ANAHTAR"), db::paramTypeOf(key), db::ParamDir::Input, key}});
    return r.rowCount() > 0 && r.at(0, 0).toInt() > 0;
}

// During an insert this only drops the unsaved row. Otherwise, after the DELETE the query is read
// again and the cursor keeps its index, clamped; deleting the last of 5 rows (index 4) leaves it
// on index 3.
void KayitSeti::remove() {
    if (m_durum == dsInsert) {
        cancel();
        return;
    }
    if (m_durum == dsInactive || recordCount() == 0)
        return;
    const QVariant key = value(m_anahtar);
    m_db.execute(QStringLiteral("DELETE FROM %1 WHERE %2=:ANAHTAR").arg(m_tablo, m_anahtar),
                 {{QStringLiteral("ANAHTAR"), db::paramTypeOf(key), db::ParamDir::Input, key}});
    const int row = m_row;
    reopenAt(QVariant());
    m_row = qBound(0, row, qMax(0, recordCount() - 1));
}

void KayitSeti::reopenAt(const QVariant& key) {
    m_result = std::make_shared<const db::ResultSet>(m_db.execute(m_sql));
    m_buffer.clear();
    m_row = 0;
    const int c = m_result->columnIndex(m_anahtar);
    if (key.isValid() && c >= 0)
        for (int r = 0; r < m_result->rowCount(); ++r)
            if (m_result->at(r, c) == key || m_result->at(r, c).toString() == key.toString()) {
                m_row = r;
                break;
            }
    setDurum(dsBrowse);
    Q_EMIT veriDegisti();
}
