// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace ClassLib {

// Values made from their keys and shared by all who ask for an equal key: the first to ask makes
// the value, and it is freed when the last holder lets it go, so the cache holds only what is in
// use. Wheels of one look and size share what they would otherwise each make; scene-graph render
// threads ask too, so every call may come from any thread.
template <typename Key, typename Value>
class TSharedCache {
  public:
    // The value for the key; `make(value)` fills a new one when no holder has it.
    template <typename Make>
    std::shared_ptr<const Value> Get(const Key& key, Make make) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const std::size_t found = Find(key);
        if (found < entries_.size())
            if (std::shared_ptr<const Value> held = entries_[found].value.lock()) return held;
        auto value = std::make_unique<Value>();
        make(*value);
        std::shared_ptr<const Value> shared(value.release(),
                                            [this, key](const Value* last) { Release(key, last); });
        if (found < entries_.size())
            entries_[found].value = shared;
        else
            entries_.push_back({key, shared});
        return shared;
    }

    // How many values are held.
    std::size_t Size() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return entries_.size();
    }

  private:
    struct Entry {
        Key key;
        std::weak_ptr<const Value> value;
    };

    // The index of the key's entry, or the number of entries when there is none. The values in use
    // at once are few, so a row searched by index serves; it also keeps the library from exporting
    // the comparisons of the standard library's tree iterators over our types.
    std::size_t Find(const Key& key) const {
        std::size_t index = 0;
        while (index < entries_.size() && !(entries_[index].key == key)) ++index;
        return index;
    }

    void Release(const Key& key, const Value* last) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            // Another holder may have made the key's value afresh since this one expired.
            const std::size_t found = Find(key);
            if (found < entries_.size() && entries_[found].value.expired()) {
                entries_[found] = std::move(entries_.back());
                entries_.pop_back();
            }
        }
        delete last;
    }

    std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace ClassLib
