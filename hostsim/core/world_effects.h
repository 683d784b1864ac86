// What the module's calls leave in the world that no get reads back (ghosting,
// textures, spews, messages, pending timers, ...), kept per level item as facts a
// person reads. The world holds one Effects; world_state.h views it.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kavrin_events.h"

namespace hostsim {

class World;

// The sections of the state, in the order they are shown.
enum class Section { Level, Doors, Objects, Rooms, Triggers, Matcens, Goals, Spews, Timers, Messages, Sounds };
const int SECTION_COUNT = 11;

// One fact about one item. `attribute` is what a later fact of the same kind replaces
// ("lock", "face 900"); `text` is how it reads ("locked", "face 900 \"T0\"").
// Facts of a group (the faces of a room) are shown together when they share a value:
// "faces 900 901 \"T0\"".
struct Fact {
    std::string attribute;
    std::string text;
    std::string group;   // "face"; empty for a fact shown alone
    std::string member;  // "900"
    std::string value;   // "\"T0\""
    // What makes the fact, hashed once when it is kept (Effects::keep): a grouped fact
    // by its group, member and value (its attribute and text are made of them), another
    // by its attribute and text. A state's hash folds it in, and a restore that finds
    // two facts' hashes apart knows them apart without comparing their texts.
    uint64_t hash = 0;
};

// A timer the module created that has neither fired nor been cancelled: due at
// game time `due`; `order` is its place among every timer created, for ties.
struct PendingTimer {
    tKAVRINTIMER timer;
    double due = 0;
    long order = 0;
};

// Which of two pending timers falls due first: the earlier due, the older on a tie; a
// due that is not a number (a module's NaN interval) comes after every other.
bool due_first(const PendingTimer& a, const PendingTimer& b);

// The pending timers, in the order they were created, with two lookups kept in step
// with them: by id and owner, the one due first (what a timer event fires), and over
// all, the one due first (what a wait fires next). A level that re-arms a timer at each
// firing keeps thousands pending; a firing then costs the same as with one. Every change
// goes through add and erase, so the lookups always hold exactly the timers listed.
class PendingTimers {
    typedef std::map<long, PendingTimer> ByOrder;

public:
    // Iterates the timers in the order they were created.
    class const_iterator {
    public:
        explicit const_iterator(ByOrder::const_iterator it) : it_(it) {}
        const PendingTimer& operator*() const { return it_->second; }
        const PendingTimer* operator->() const { return &it_->second; }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return it_ == o.it_; }
        bool operator!=(const const_iterator& o) const { return it_ != o.it_; }

    private:
        ByOrder::const_iterator it_;
    };
    const_iterator begin() const { return const_iterator(by_order_.begin()); }
    const_iterator end() const { return const_iterator(by_order_.end()); }
    // The timers created after the one of `order` (the first of all for 0).
    const_iterator created_after(long order) const { return const_iterator(by_order_.upper_bound(order)); }
    size_t size() const { return by_order_.size(); }
    bool empty() const { return by_order_.empty(); }

    // `p.order` is larger than that of any timer pending.
    void add(const PendingTimer& p);
    // The timer of `order`; null when it is not pending.
    const PendingTimer* find(long order) const;
    void erase(long order);
    // Drops every timer of `id`, whoever owns it.
    void erase_id(int id);
    // Of the timers of `id` owned by the level (`level`) or else by object `owner`, the
    // one due first; null for none.
    const PendingTimer* first_of(int id, bool level, int owner) const;
    // Of all, the one due first; null for none.
    const PendingTimer* first_due() const;
    // `f` called with each timer in the order they fall due, the older first on a tie:
    // the order every firing follows, whichever order they were created in.
    template <typename F>
    void for_each_due(F f) const {
        for (const DueKey& k : by_due_) f(by_order_.find(k.order)->second);
    }

    // Made equal to `from` by `merge(to, from)` on each container in turn (a restore that
    // leaves equal entries in place).
    template <typename Merge>
    void assign_by(const PendingTimers& from, Merge merge) {
        merge(by_order_, from.by_order_);
        merge(by_owner_, from.by_owner_);
        merge(by_due_, from.by_due_);
    }

private:
    struct OwnerKey {
        int id;
        bool level;
        int owner;  // 0 for the level's
        double due;
        long order;
    };
    struct OwnerLess {
        bool operator()(const OwnerKey& a, const OwnerKey& b) const;
    };
    struct DueKey {
        double due;
        long order;
    };
    struct DueLess {
        bool operator()(const DueKey& a, const DueKey& b) const;
    };
    static OwnerKey owner_key(const PendingTimer& p);
    ByOrder by_order_;
    std::set<OwnerKey, OwnerLess> by_owner_;
    std::set<DueKey, DueLess> by_due_;
};

// A fact that lasts a while (invulnerability, a pop-up view): at game time `ends`
// the item's `attribute` reads `ended` instead.
struct TimedFact {
    double ends = 0;
    Section section;
    int key = 0;
    std::string attribute;
    std::string ended;
};

// Which items play changed in a world since it was last made equal to a mark of it
// (World::mark_into, World::put_back), so that a put back copies those alone: kept by
// the few places that change objects and facts. Bookkeeping, not part of what the world
// holds; a copy of a world starts with none (it is no mark, and nothing played into it).
struct PlayTrail {
    PlayTrail() = default;
    PlayTrail(const PlayTrail&) {}
    PlayTrail& operator=(const PlayTrail&) {
        forget();
        return *this;
    }
    void forget() {
        stamp = synced = 0;
        synced_to = nullptr;
        objects.clear();
        facts.clear();
    }
    uint64_t stamp = 0;   // as a mark: which one (never 0), made when it was kept; 0 for a world that is none
    uint64_t synced = 0;  // the stamp of the mark this world was last made equal to; 0 for none
    const World* synced_to = nullptr;  // that mark, while its stamp is `synced`
    std::vector<int> objects;                     // handles, repeats allowed
    std::vector<std::pair<Section, int>> facts;  // items, repeats allowed
};

// The effects no get reads, as they happened.
struct Effects {
    // first, where its 64-bit members need no padding before them (world.cpp counts the members by size)
    PlayTrail trail;  // what play changed since a mark (World::put_back)
    std::map<std::pair<Section, int>, std::vector<Fact>> facts;
    std::map<int, unsigned> disabled_controls;             // player handle -> controls switched off
    std::set<std::pair<int, int>> object_values_set;       // (handle, operation) the module set on an object
    std::map<int, std::string> spews;                      // running spew handle -> where
    PendingTimers pending_timers;                          // created, not yet fired nor cancelled (world_time.h)
    std::vector<TimedFact> timed;                          // facts that end with time, in the order they were kept
    std::vector<std::string> messages;                     // HUD and game messages, in order
    std::vector<std::string> sounds;                       // sounds started, in order

    void keep(Section s, int key, const std::string& attribute, const std::string& text);
    // The same, for a fact that reads `ended` once game time reaches `ends`.
    void keep_until(Section s, int key, const std::string& attribute, const std::string& text, double ends,
                    const std::string& ended);
    void keep_grouped(Section s, int key, const std::string& group, const std::string& member,
                      const std::string& value);
    void forget(Section s, int key, const std::string& attribute);
};

// Puts `fact` in the list, in place of one with its attribute.
void put_fact(std::vector<Fact>& facts, const Fact& fact);

}  // namespace hostsim
