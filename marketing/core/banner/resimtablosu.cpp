/*
 * Keeps one slot's picture rows sorted by inckeyno, with a cursor. Every member takes the one
 * mutex, so the load thread's appends and the UI thread's steps and reads never overlap.
 */
#include "marketing/core/banner/resimtablosu.h"

#include <algorithm>

namespace pazarlama {

bool ResimTablosu::isOpen() const {
    QMutexLocker l(&m_lock);
    return m_open;
}

int ResimTablosu::rowCount() const {
    QMutexLocker l(&m_lock);
    return int(m_rows.size());
}

void ResimTablosu::bosalt() {
    QMutexLocker l(&m_lock);
    m_rows.clear();
    m_row = 0;
    m_open = true;
}

void ResimTablosu::close() {
    QMutexLocker l(&m_lock);
    m_rows.clear();
    m_row = 0;
    m_open = false;
}

void ResimTablosu::append(BannerResmi row) {
    QMutexLocker l(&m_lock);
    m_open = true;
    // Finds the first row whose key does not sort before the new one, so a key already present
    // gets the new row placed before the existing ones.
    const auto once = [this](const BannerResmi& a, int key) { return m_azalan ? a.inckeyno > key : a.inckeyno < key; };
    const auto it = std::partition_point(m_rows.begin(), m_rows.end(),
                                         [&](const BannerResmi& a) { return once(a, row.inckeyno); });
    const int at = int(it - m_rows.begin());
    m_rows.insert(at, std::move(row));
    // Keeps the cursor on its row: with the cursor at 0 over one row, a row inserted at 0 moves it
    // to 1.
    if (m_rows.size() > 1 && at <= m_row)
        ++m_row;
}

void ResimTablosu::first() {
    QMutexLocker l(&m_lock);
    m_row = 0;
}

void ResimTablosu::sonrakiDongusel() {
    QMutexLocker l(&m_lock);
    m_row = m_row + 1 >= m_rows.size() ? 0 : m_row + 1;
}

void ResimTablosu::oncekiDongusel() {
    QMutexLocker l(&m_lock);
    // On an empty table this stays 0.
    m_row = m_row <= 0 ? qMax(0, int(m_rows.size()) - 1) : m_row - 1;
}

int ResimTablosu::recNo() const {
    QMutexLocker l(&m_lock);
    return m_row;
}

BannerResmi ResimTablosu::current() const {
    QMutexLocker l(&m_lock);
    return m_row < m_rows.size() ? m_rows.at(m_row) : BannerResmi{};
}

} // namespace pazarlama
