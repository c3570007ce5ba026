/*
 * Sessions form a stack through a file-level pointer: a new session saves the one in force and
 * takes its place, and its destructor puts the saved one back, so sessions must end in reverse
 * order of creation. Lookups and hand-outs read and fill two hashes, and the two budgets are
 * checked before any bytes or pixels are counted.
 */
#include "mainwindow/TPictureLoadSession.h"

namespace {
TPictureLoadSession* g_current = nullptr;
} // namespace

TPictureLoadSession::TPictureLoadSession(std::int64_t budgetBytes, std::int64_t decodeBudgetPixels)
    : m_budget(budgetBytes), m_decodeBudget(decodeBudgetPixels), m_previous(g_current) {
    // From here on, Current() returns this session until it is destroyed.
    g_current = this;
}

TPictureLoadSession::~TPictureLoadSession() { g_current = m_previous; }

TPictureLoadSession* TPictureLoadSession::Current() { return g_current; }

const TPictureLoadSession::TDecoded* TPictureLoadSession::Decoded(const QString& fileKey) const {
    const auto found = m_decoded.constFind(fileKey);
    return found == m_decoded.cend() ? nullptr : &*found;
}

void TPictureLoadSession::KeepDecoded(const QString& fileKey, const TDecoded& decoded) {
    // A second decode for the same key replaces the first: its bytes and its place in the order
    // are removed, so it is counted only once.
    if (const auto found = m_decoded.find(fileKey); found != m_decoded.end()) {
        m_decodedBytes -= found->Image.sizeInBytes();
        m_decodedOrder.removeOne(fileKey);
        m_decoded.erase(found);
    }
    m_decoded.insert(fileKey, decoded);
    m_decodedOrder.append(fileKey);
    m_decodedBytes += decoded.Image.sizeInBytes();
    // Evicts oldest first while over the bound, but never the entry just added. Example: 200 MiB
    // kept plus a new 100 MiB decode gives 300 MiB, so the oldest entries go until at most 256 MiB
    // remain or only the new one is left.
    while (m_decodedBytes > kDecodedKept && m_decodedOrder.size() > 1) {
        const QString oldest = m_decodedOrder.takeFirst();
        m_decodedBytes -= m_decoded.take(oldest).Image.sizeInBytes();
    }
}

bool TPictureLoadSession::TakeDecodeWork(std::int64_t pixels) {
    // Checked before counting, so a refused decode adds nothing, and reaching the budget exactly
    // is still allowed.
    if (m_counts.pixelsDecoded + pixels > m_decodeBudget) {
        ++m_counts.refused;
        return false;
    }
    m_counts.pixelsDecoded += pixels;
    ++m_counts.filesDecoded;
    return true;
}

const TPictureFileResult* TPictureLoadSession::Handed(const QString& cutKey) const {
    const auto found = m_handed.constFind(cutKey);
    return found == m_handed.cend() ? nullptr : &*found;
}

bool TPictureLoadSession::Hand(const QString& cutKey, const TPictureFileResult& cut, std::int64_t bytes) {
    // A refused cut is neither stored nor counted, so a later request for the same key is weighed
    // again.
    if (m_counts.bytesKept + bytes > m_budget) {
        ++m_counts.refused;
        return false;
    }
    m_counts.bytesKept += bytes;
    m_handed.insert(cutKey, cut);
    return true;
}
