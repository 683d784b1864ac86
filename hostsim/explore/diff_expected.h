// The differences a keeper means: a small file that `hostsim diff` reads so that it
// reports only what was not declared. One declaration a line, `#` for a comment:
//
//   calls   "MOVE" "TEXT" ...   host-call lines of the move that hold a TEXT are not compared
//   saved   "MOVE" NAME ...     the saved values of these names (or arrays) are not compared
//   restore "MOVE" "TEXT" ...   as calls, for an old save restored into the new build
//
// MOVE is a part of a move's label as the summary prints it ("\"Key\" touched by player
// ship"); "" names every move, the level start included. A line of either build that
// holds a TEXT is left out, so a changed message is declared by its old and its new
// words.
#pragma once

#include <string>
#include <vector>

namespace hostsim {

struct Declared {
    std::string kind;  // calls, saved, restore
    std::string move;
    std::vector<std::string> texts;
    std::string where;  // FILE:LINE
    bool seen = false;  // it left a line or a value out
};

class ExpectedDifferences {
public:
    // False with "FILE:LINE: what was expected" for a malformed file.
    bool read(const std::string& path, std::string& error);
    // `lines` without those a declaration of `kind` for `move` leaves out.
    std::vector<std::string> compared(const std::string& kind, const std::string& move,
                                      const std::vector<std::string>& lines);
    // Whether the saved value `name` (or its array `group`) after `move` is declared.
    bool value_declared(const std::string& move, const std::string& name, const std::string& group);
    const std::vector<Declared>& declarations() const { return items_; }

private:
    std::vector<Declared> items_;
};

}  // namespace hostsim
