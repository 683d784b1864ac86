// Internal to the recording host: the declarations of the recorders, one per host
// function that a module calls, generated from the host function table so that each
// has exactly the parameter list of its pointer type. The table in host_table.cpp
// assigns each one to a name##_fp variable, so a recorder whose definition differs
// from its declaration fails to build.
#pragma once

#include <cstdint>
#include <string>

#include "host_function_table.h"
#include "handle_names.h"
#include "number_format.h"
#include "recording_host.h"

namespace hostsim {
namespace rec {

#define HOSTSIM_DECLARE_RECORDER(slot, result, name, params) result name params;
#define HOSTSIM_NO_RECORDER(slot, result, name)
KAVRIN_HOST_FUNCTIONS(HOSTSIM_DECLARE_RECORDER, HOSTSIM_NO_RECORDER)
#undef HOSTSIM_DECLARE_RECORDER
#undef HOSTSIM_NO_RECORDER

}  // namespace rec

inline void record(const std::string& line) { trace_line(line); }

// One host call's line, written once for both forms: in the trace the text as ever;
// in digest mode no text, each piece fed to the line's hash as the value it shows (a
// literal by its address, a number by its bits, a handle by its number), so that two
// calls whose lines differ differ in the digest; quiet, nothing at all.
class CallLine {
public:
    explicit CallLine(const char* head) : sink_(line_sink()) { text(head); }
    bool digesting() const { return sink_ == LineSink::Digest || sink_ == LineSink::Both; }
    bool tracing() const { return sink_ == LineSink::Trace || sink_ == LineSink::Both; }
    // A literal: its text never changes, so its address names it.
    CallLine& text(const char* literal) {
        if (tracing()) line_ += literal;
        if (digesting()) hash_.word(uint32_t(reinterpret_cast<uintptr_t>(literal)));
        return *this;
    }
    // Text made elsewhere: hashed by its bytes.
    CallLine& piece(const std::string& s) {
        if (tracing()) line_ += s;
        if (digesting()) hash_.bytes(s.data(), s.size());
        return *this;
    }
    CallLine& num(int v) {
        if (tracing()) line_ += format_int(v);
        if (digesting()) hash_.word(uint32_t(v));
        return *this;
    }
    CallLine& num(long long v) {
        if (tracing()) line_ += format_int(v);
        if (digesting()) wide(uint64_t(v));
        return *this;
    }
    CallLine& hex(unsigned v) {
        if (tracing()) line_ += format_hex(v);
        if (digesting()) hash_.word(v);
        return *this;
    }
    CallLine& real(float v) {
        if (tracing()) line_ += format_float(v);
        if (digesting()) raw(&v, sizeof v);
        return *this;
    }
    CallLine& real(double v) {
        if (tracing()) line_ += format_float(v);
        if (digesting()) raw(&v, sizeof v);
        return *this;
    }
    CallLine& vec(const vector& v) {
        if (tracing()) line_ += format_vector(v);
        if (digesting()) raw(&v, sizeof v);
        return *this;
    }
    CallLine& vec(const vector* v) { return v ? vec(*v) : text("null"); }
    CallLine& mat(const matrix& m) {
        if (tracing()) line_ += format_matrix(m);
        if (digesting()) raw(&m, sizeof m);
        return *this;
    }
    // A handle with the world's name for it in the trace; its number in the digest,
    // which names it as well in the one world of a run.
    CallLine& handle(int h) {
        if (tracing()) line_ += handle_text(h);
        if (digesting()) hash_.word(uint32_t(h));
        return *this;
    }
    // A text quoted (quote()): in the digest its bytes up to the end, or null.
    CallLine& quoted(const char* s, size_t max_len = size_t(-1)) {
        if (tracing()) line_ += quote(s, max_len);
        if (s == nullptr) return digest_literal("null");
        return digest_quoted(s, max_len);
    }
    // Bytes the trace shows as numbers (floats, vectors, matrices): their bits.
    CallLine& raw(const void* p, size_t n) {
        if (digesting()) hash_.bytes(static_cast<const char*>(p), n);
        return *this;
    }
    // The line goes out: into the trace or the digest.
    void done() {
        if (tracing() || digesting()) trace_call_line(line_, hash_.h);
    }
    // What the trace shows where the digest takes the value by other pieces (a record's
    // field): text for the trace alone.
    CallLine& shown_only(const std::string& s) {
        if (tracing()) line_ += s;
        return *this;
    }
    // The digest's pieces for such a value, for the digest alone.
    CallLine& digest_num(int v) {
        if (digesting()) hash_.word(uint32_t(v));
        return *this;
    }
    CallLine& digest_literal(const char* literal) {
        if (digesting()) hash_.word(uint32_t(reinterpret_cast<uintptr_t>(literal)));
        return *this;
    }
    CallLine& digest_quoted(const char* s, size_t max_len) {
        if (!digesting()) return *this;
        size_t n = 0;
        while (n < max_len && s[n] != '\0') ++n;
        hash_.bytes(s, n);
        return *this;
    }

private:
    void wide(uint64_t v) {
        hash_.word(uint32_t(v));
        hash_.word(uint32_t(v >> 32));
    }
    LineSink sink_;
    std::string line_;
    LineHash hash_;
};
inline std::string show_bool(bool b) { return b ? "true" : "false"; }
inline std::string show_vector_ptr(const vector* v) { return v ? format_vector(*v) : "null"; }

}  // namespace hostsim
