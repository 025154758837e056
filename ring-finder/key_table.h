#ifndef CYCLOR_KEY_TABLE_H
#define CYCLOR_KEY_TABLE_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Values found by a 64-bit key, in one open table at most half full: a key is found in one probe,
// or a few next to it, with no list of nodes to follow. Keys with the same high half lie close
// together, so that finding several of them reads few parts of memory. The key ~0 is not a key.
template <typename Value>
class key_table {
public:
    // The value of key, or null; it stays in place until the next insert or clear.
    const Value* find(std::uint64_t key) const
    {
        const slot& found = slots_[place_of(key)];
        return found.key == key ? &found.value : nullptr;
    }
    // Adds a key that the table does not hold.
    void insert(std::uint64_t key, const Value& value)
    {
        if (2 * (size_ + 1) > slots_.size()) {
            std::vector<slot> old(2 * slots_.size());
            old.swap(slots_);
            for (const slot& entry : old)
                if (entry.key != no_key)
                    slots_[place_of(entry.key)] = entry;
        }
        slots_[place_of(key)] = {key, value};
        ++size_;
    }
    void clear()
    {
        std::fill(slots_.begin(), slots_.end(), slot{});
        size_ = 0;
    }
    // The bytes that one key takes in the table.
    static constexpr std::size_t bytes_per_key = 2 * (sizeof(std::uint64_t) + sizeof(Value));

private:
    static constexpr std::uint64_t no_key = ~std::uint64_t{0};
    struct slot {
        std::uint64_t key = no_key;
        Value value{};
    };

    std::size_t place_of(std::uint64_t key) const
    {
        const std::size_t mask = slots_.size() - 1;
        const std::uint64_t group = ((key >> 32) * 0x9e3779b97f4a7c15u) >> 32;
        std::size_t place = static_cast<std::size_t>(group * 16 + (key & 15)) & mask;
        while (slots_[place].key != key && slots_[place].key != no_key)
            place = (place + 1) & mask;
        return place;
    }

    std::vector<slot> slots_ = std::vector<slot>(16);
    std::size_t size_ = 0;
};

#endif
