// What the storm's host knows about the level: the names the module looked up (learned
// from its host calls, so the storm needs no list of any module's level data), the
// objects and players behind them, the message files it asked for, and per session a
// fresh draw of which names stay unknown, what the files hold and how the module is
// initialised.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "storm.h"
#include "world.h"

namespace storm {

struct LevelName {
    hostsim::NameKind kind;
    std::string name;
    int value;
    int room, face;  // a trigger's room face; -1 for the other kinds
};

// How one session is set up: drawn once, used again for the fresh module of a round trip.
struct SessionSetup {
    bool has_identifier = false;
    std::string identifier;
    int language = 0;
    std::map<std::string, std::string> message_files;
    std::set<size_t> unknown_names;  // indexes into LevelModel::names left unresolved
    uint64_t world_seed = 0;         // objects' types, rooms, parents; the module's draws
};

class LevelModel {
public:
    // Reads the sample message files (*.msg) of the module's source folder.
    void read_samples(const std::string& folder);

    // Learns names and message file names from a trace of host calls; a new name gets
    // a value (objects and doors a handle with an object behind it).
    void learn(const std::string& calls, Rng& rng);

    SessionSetup draw_setup(const std::string& module_name, Rng& rng) const;
    // A fresh hostsim world as the setup says.
    void build_world(const SessionSetup& setup) const;

    // Handles a host may pass in a record: the level's objects, players, new objects,
    // the not-found value, and any int.
    int any_handle(Rng& rng) const;
    const std::vector<int>& player_handles() const { return players_; }
    const std::vector<LevelName>& names() const { return names_; }
    // A change of one object the world answers about (type, room, parent, shields),
    // or of a player slot, between two host calls.
    void churn(Rng& rng) const;

private:
    std::string message_text(Rng& rng) const;

    std::vector<LevelName> names_;
    std::set<std::pair<int, std::string>> known_;
    std::vector<int> object_handles_;
    std::vector<int> players_{100, 101, 102, 103};
    std::set<std::string> file_names_;  // message files the module opened or the samples
    std::map<std::string, std::string> samples_;
    int next_trigger_ = 0;
};

// Texts a message file may hold and a host should survive: lines past the reader's
// 1024 characters, more messages than the table holds, NUL bytes, bytes from 0x80,
// printf conversions, '=' in odd places, CR LF ends, no end of line at all.
std::string hostile_message_file(Rng& rng, const std::vector<std::string>& some_names);
// A sample with bytes flipped, lines doubled, cut or spliced.
std::string mutated(const std::string& text, Rng& rng);

}  // namespace storm
