// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>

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
        std::weak_ptr<const Value>& entry = entries_[key];
        if (std::shared_ptr<const Value> held = entry.lock()) return held;
        auto value = std::make_unique<Value>();
        make(*value);
        std::shared_ptr<const Value> shared(value.release(),
                                            [this, key](const Value* last) { Release(key, last); });
        entry = shared;
        return shared;
    }

    // How many values are held.
    std::size_t Size() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return entries_.size();
    }

  private:
    void Release(const Key& key, const Value* last) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            // Another holder may have made the key's value afresh since this one expired.
            const auto entry = entries_.find(key);
            if (entry != entries_.end() && entry->second.expired()) entries_.erase(entry);
        }
        delete last;
    }

    std::mutex mutex_;
    std::map<Key, std::weak_ptr<const Value>> entries_;
};

}  // namespace ClassLib
