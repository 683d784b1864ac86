/*
 * Keeps the pending timers and the per-item facts that a module's calls leave behind. The timers
 * live in one map by creation order; two sets hold only keys into it, sorted by owner and by due,
 * and every add or erase updates all three together. Facts are replaced by attribute within an
 * item's list, hashed as they are kept, and each change notes its item in the trail so that a put
 * back can find it.
 */
#include "world_effects.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "state_hash.h"

namespace hostsim {

namespace {

// One due before another: the smaller, and any number before one that is not.
bool earlier(double a, double b) {
    // Every comparison with NaN is false, so without the second test a NaN due would tie with all
    // numbers and the sets would lose their consistent order.
    return a < b || (!std::isnan(a) && std::isnan(b));
}

// By due, then by order: a before b.
bool sooner(double a_due, long a_order, double b_due, long b_order) {
    if (earlier(a_due, b_due)) return true;
    if (earlier(b_due, a_due)) return false;
    // Reached on equal dues or two NaNs: with both due at 2.0, order 3 comes before order 5.
    return a_order < b_order;
}

}  // namespace

bool due_first(const PendingTimer& a, const PendingTimer& b) {
    return sooner(a.due, a.order, b.due, b.order);
}

bool PendingTimers::OwnerLess::operator()(const OwnerKey& a, const OwnerKey& b) const {
    // Due and order are compared last, so the timers of one id and owner lie side by side, first
    // due in front.
    if (a.id != b.id) return a.id < b.id;
    if (a.level != b.level) return a.level < b.level;
    if (a.owner != b.owner) return a.owner < b.owner;
    return sooner(a.due, a.order, b.due, b.order);
}

bool PendingTimers::DueLess::operator()(const DueKey& a, const DueKey& b) const {
    return sooner(a.due, a.order, b.due, b.order);
}

PendingTimers::OwnerKey PendingTimers::owner_key(const PendingTimer& p) {
    const bool level = (p.timer.flags & TF_LEVEL) != 0;
    // A level timer's object handle is dropped for 0, and first_of must build its key the same way
    // to find it.
    return OwnerKey{p.timer.id, level, level ? 0 : p.timer.object_handle, p.due, p.order};
}

void PendingTimers::add(const PendingTimer& p) {
    by_order_.emplace_hint(by_order_.end(), p.order, p);
    by_owner_.insert(owner_key(p));
    by_due_.insert(DueKey{p.due, p.order});
}

const PendingTimer* PendingTimers::find(long order) const {
    auto it = by_order_.find(order);
    return it == by_order_.end() ? nullptr : &it->second;
}

void PendingTimers::erase(long order) {
    auto it = by_order_.find(order);
    if (it == by_order_.end()) return;
    // Both keys are rebuilt from the stored timer, so the map entry has to go last.
    by_owner_.erase(owner_key(it->second));
    by_due_.erase(DueKey{it->second.due, order});
    by_order_.erase(it);
}

void PendingTimers::erase_id(int id) {
    // the lowest key of that id: level false, the lowest owner, due and order
    const OwnerKey from{id, false, std::numeric_limits<int>::min(), -std::numeric_limits<double>::infinity(),
                        std::numeric_limits<long>::min()};
    auto it = by_owner_.lower_bound(from);
    while (it != by_owner_.end() && it->id == id) {
        // The owner key carries due and order, enough to clear the other two containers before it
        // is erased itself.
        by_due_.erase(DueKey{it->due, it->order});
        by_order_.erase(it->order);
        it = by_owner_.erase(it);
    }
}

const PendingTimer* PendingTimers::first_of(int id, bool level, int owner) const {
    const OwnerKey from{id, level, level ? 0 : owner, -std::numeric_limits<double>::infinity(),
                        std::numeric_limits<long>::min()};
    auto it = by_owner_.lower_bound(from);
    // The bound may land on the next group: with no timer of id 4, it can point at one of id 5.
    if (it == by_owner_.end() || it->id != from.id || it->level != from.level || it->owner != from.owner) return nullptr;
    return find(it->order);
}

const PendingTimer* PendingTimers::first_due() const {
    return by_due_.empty() ? nullptr : find(by_due_.begin()->order);
}

void put_fact(std::vector<Fact>& facts, const Fact& fact) {
    for (Fact& f : facts)
        if (f.attribute == fact.attribute) {
            // Overwriting in place keeps the fact's position in the list.
            f = fact;
            return;
        }
    facts.push_back(fact);
}

namespace {

uint64_t fact_hash(const Fact& f) {
    Hasher h;
    // Marks which form follows, so a plain and a grouped fact never feed the hasher the same
    // sequence.
    h.value(!f.group.empty());
    if (f.group.empty()) {
        h.text(f.attribute);
        h.text(f.text);
    } else {
        h.text(f.group);
        h.text(f.member);
        h.text(f.value);
    }
    return h.h;
}

}  // namespace

void Effects::keep(Section s, int key, const std::string& attribute, const std::string& text) {
    Fact f;
    f.attribute = attribute;
    f.text = text;
    f.hash = fact_hash(f);
    put_fact(facts[{s, key}], f);
    trail.facts.push_back({s, key});
    // a later fact of the same kind replaces one that was to end with time
    timed.erase(std::remove_if(timed.begin(), timed.end(),
                               [&](const TimedFact& t) {
                                   return t.section == s && t.key == key && t.attribute == attribute;
                               }),
                timed.end());
}

void Effects::keep_until(Section s, int key, const std::string& attribute, const std::string& text, double ends,
                         const std::string& ended) {
    // Runs first because it drops any earlier timed entry for this attribute: ends 10 followed by
    // ends 15 leaves only 15.
    keep(s, key, attribute, text);
    TimedFact t;
    t.ends = ends;
    t.section = s;
    t.key = key;
    t.attribute = attribute;
    t.ended = ended;
    timed.push_back(t);
}

void Effects::keep_grouped(Section s, int key, const std::string& group, const std::string& member,
                           const std::string& value) {
    Fact f;
    f.attribute = group + " " + member;
    f.text = f.attribute + " " + value;
    f.group = group;
    f.member = member;
    f.value = value;
    f.hash = fact_hash(f);
    put_fact(facts[{s, key}], f);
    trail.facts.push_back({s, key});
}

void Effects::forget(Section s, int key, const std::string& attribute) {
    // Looked up with find, since indexing would create an empty list for an unknown item.
    auto it = facts.find({s, key});
    if (it == facts.end()) return;
    trail.facts.push_back({s, key});
    std::vector<Fact>& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Fact& f) { return f.attribute == attribute; }),
               list.end());
}

}  // namespace hostsim
