// A map from record ids to records, for the file manager's index of files: an
// open-addressed table of 16-byte slots (a scan puts hundreds of thousands of
// files in it; a tree map spends four times as much on each). Keeps the part
// of std::map's interface the manager uses; iteration order is the table's.
#pragma once

#include <QtGlobal>
#include <cstddef>
#include <memory>

template <typename T>
class MIdMap {
public:
    struct Slot {
        quint64 first = 0;
        T *second = nullptr; // null: the slot is empty (records are never null)
    };

    class iterator {
    public:
        iterator(Slot *slot, Slot *end) : m_slot(slot), m_end(end) { skip(); }
        Slot &operator*() const { return *m_slot; }
        Slot *operator->() const { return m_slot; }
        iterator &operator++()
        {
            ++m_slot;
            skip();
            return *this;
        }
        bool operator==(const iterator &o) const { return m_slot == o.m_slot; }
        bool operator!=(const iterator &o) const { return m_slot != o.m_slot; }

    private:
        friend class MIdMap;
        void skip()
        {
            while (m_slot != m_end && !m_slot->second)
                ++m_slot;
        }
        Slot *m_slot;
        Slot *m_end;
    };

    iterator begin() { return iterator(m_slots.get(), m_slots.get() + m_capacity); }
    iterator end() { return iterator(m_slots.get() + m_capacity, m_slots.get() + m_capacity); }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    iterator find(quint64 key)
    {
        if (m_size == 0)
            return end();
        for (size_t i = Home(key);; i = (i + 1) & (m_capacity - 1)) {
            Slot &s = m_slots[i];
            if (!s.second)
                return end();
            if (s.first == key)
                return iterator(&s, m_slots.get() + m_capacity);
        }
    }
    size_t count(quint64 key) { return find(key) == end() ? 0 : 1; }

    // The slot of a key, made (empty value) when missing; assign a record to it.
    T *&operator[](quint64 key)
    {
        iterator it = find(key);
        if (it != end())
            return it->second;
        // Up to 85% full: a linear probe then takes a few cache lines, and
        // the table stays a third smaller than at the usual 75%.
        if ((m_size + 1) * 20 > m_capacity * 17)
            Grow();
        size_t i = Home(key);
        while (m_slots[i].second)
            i = (i + 1) & (m_capacity - 1);
        ++m_size;
        m_slots[i].first = key;
        // Holds the slot until the caller assigns: an empty slot would be
        // taken as free by the next insert.
        m_slots[i].second = reinterpret_cast<T *>(&m_slots[i]);
        return m_slots[i].second;
    }

    // Backward-shift deletion: the slots after it that belong before it move up.
    void erase(iterator it)
    {
        size_t hole = size_t(it.m_slot - m_slots.get());
        m_slots[hole] = Slot();
        --m_size;
        for (size_t i = (hole + 1) & (m_capacity - 1); m_slots[i].second; i = (i + 1) & (m_capacity - 1)) {
            const size_t home = Home(m_slots[i].first);
            // Moves when its home is not in (hole, i] (cyclically).
            const bool stays = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
            if (!stays) {
                m_slots[hole] = m_slots[i];
                m_slots[i] = Slot();
                hole = i;
            }
        }
    }

    void clear()
    {
        m_slots.reset();
        m_capacity = 0;
        m_size = 0;
    }

private:
    size_t Home(quint64 key) const
    {
        key ^= key >> 33;
        key *= 0xFF51AFD7ED558CCDULL;
        key ^= key >> 33;
        return size_t(key) & (m_capacity - 1);
    }
    void Grow()
    {
        const size_t old = m_capacity;
        std::unique_ptr<Slot[]> previous = std::move(m_slots);
        m_capacity = old ? old * 2 : 16;
        m_slots = std::make_unique<Slot[]>(m_capacity);
        for (size_t i = 0; i < old; ++i) {
            if (!previous[i].second)
                continue;
            size_t j = Home(previous[i].first);
            while (m_slots[j].second)
                j = (j + 1) & (m_capacity - 1);
            m_slots[j] = previous[i];
        }
    }

    std::unique_ptr<Slot[]> m_slots;
    size_t m_capacity = 0; // a power of two
    size_t m_size = 0;
};
