#include "world_effects.h"

#include <algorithm>

namespace hostsim {

void put_fact(std::vector<Fact>& facts, const Fact& fact) {
    for (Fact& f : facts)
        if (f.attribute == fact.attribute) {
            f = fact;
            return;
        }
    facts.push_back(fact);
}

void Effects::keep(Section s, int key, const std::string& attribute, const std::string& text) {
    Fact f;
    f.attribute = attribute;
    f.text = text;
    put_fact(facts[{s, key}], f);
    // a later fact of the same kind replaces one that was to end with time
    timed.erase(std::remove_if(timed.begin(), timed.end(),
                               [&](const TimedFact& t) {
                                   return t.section == s && t.key == key && t.attribute == attribute;
                               }),
                timed.end());
}

void Effects::keep_until(Section s, int key, const std::string& attribute, const std::string& text, double ends,
                         const std::string& ended) {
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
    put_fact(facts[{s, key}], f);
}

void Effects::forget(Section s, int key, const std::string& attribute) {
    auto it = facts.find({s, key});
    if (it == facts.end()) return;
    std::vector<Fact>& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Fact& f) { return f.attribute == attribute; }),
               list.end());
}

}  // namespace hostsim
