// The host's file functions: message files read line by line, and the saved-game
// tape written and read back value by value.
//
// File_ReadString delivers the next line without its line end ("\n", or "\r\n"): at
// most bufsize bytes, then a terminator. A longer line is delivered in pieces by
// successive calls; when a piece ends exactly at the line end, that line end is
// consumed with it, so no empty piece follows. Bytes are copied as they are, NULs
// included.
#include <cstring>

#include "recorders.h"

namespace hostsim {

namespace {

// The tape behind a save file being read or written (`kind`), and the file; null when
// the pointer is not such a file or its tape is gone (tape_error says which).
Tape* save_tape(World& w, void* fileptr, OpenFile::Kind kind, OpenFile*& file) {
    file = w.file(fileptr);
    return file != nullptr && file->kind == kind ? w.tape(file->tape) : nullptr;
}

std::string tape_error(const OpenFile* f, OpenFile::Kind kind) {
    if (f == nullptr || f->kind != kind)
        return kind == OpenFile::SaveRead ? " ERROR: not a save being read" : " ERROR: not a save being written";
    return " ERROR: no such tape";
}

// What a read of a saved value found: its bits, or why there is none. A value of the
// wrong width is passed over all the same.
struct TapeRead {
    enum Fault { None, NotASave, PastEnd, Width } fault = None;
    uint32_t bits = 0;
    const OpenFile* file = nullptr;
    const Tape* tape = nullptr;
};

TapeRead read_tape(void* fileptr, TapeWidth width) {
    TapeRead r;
    OpenFile* f;
    r.tape = save_tape(world(), fileptr, OpenFile::SaveRead, f);
    r.file = f;
    if (r.tape == nullptr) {
        r.fault = TapeRead::NotASave;
    } else if (f->pos >= r.tape->values.size()) {
        r.fault = TapeRead::PastEnd;
    } else {
        const TapeValue& v = r.tape->values[f->pos++];
        r.bits = v.bits;
        if (v.width != width) r.fault = TapeRead::Width;
    }
    return r;
}

std::string read_error(const TapeRead& r, TapeWidth width) {
    switch (r.fault) {
    case TapeRead::None: break;
    case TapeRead::NotASave: return tape_error(r.file, OpenFile::SaveRead);
    case TapeRead::PastEnd:
        return " ERROR: read past the end of the tape (" + format_int((long long)(r.tape->values.size())) + " values)";
    case TapeRead::Width:
        return " ERROR: value " + format_int((long long)(r.file->pos)) + " is " +
               format_tape_value(r.tape->values[r.file->pos - 1]) + ", read as " + tape_width_name(width);
    }
    return "";
}

// "Name(" or "Name(value, ", the file's tag, then the rest: one trace line, built in place.
std::string file_call(const char* head, const std::string& value, void* fileptr, const char* close) {
    std::string line(head);
    line += value;
    world().append_file_tag(line, fileptr);
    line += close;
    return line;
}

// A saved value as the module passed it and reads it: the int, the byte as a signed
// char, the float by its bits.
template <typename T>
T from_bits(uint32_t bits) {
    if constexpr (sizeof(T) == 1) {
        return T(uint8_t(bits));
    } else {
        T v;
        memcpy(&v, &bits, sizeof v);
        return v;
    }
}
std::string shown(int v) { return format_int(v); }
std::string shown(sbyte v) { return format_int(v); }
std::string shown(float v) { return format_float(v); }

std::string written_value(TapeWidth width, uint32_t bits) {
    switch (width) {
    case TapeWidth::Byte: return shown(from_bits<sbyte>(bits));
    case TapeWidth::Float: return shown(from_bits<float>(bits));
    case TapeWidth::Int: break;
    }
    return shown(from_bits<int>(bits));
}

// A save's line "Name(value, file)", and the error when the value went nowhere; out of
// line, so that its strings do not weigh on a quiet save.
[[gnu::noinline]] void record_write(const char* name, TapeWidth width, uint32_t bits, void* fileptr, const OpenFile* f, bool kept) {
    std::string line = file_call(name, written_value(width, bits) + ", ", fileptr, ")");
    if (!kept) line += tape_error(f, OpenFile::SaveWrite);
    trace_value_line(line);  // digest mode makes no line for a save's value
}

// A save's value goes onto its tape; its line is formatted only for a trace that keeps
// it, and apart, so that a quiet save costs only the lookup and the push. The host's
// own quiet save (begin_quiet_save) costs less still: a compare, and the push of the
// few values it keeps. Inline in each of the three writes, as a call of its own would
// cost about as much as the rest.
[[gnu::always_inline]] inline void write_tape(void* fileptr, TapeWidth width, uint32_t bits, const char* name) {
    host_state::QuietSave& own = host_state::quiet_save;
    if (fileptr == own.file && fileptr != nullptr) {
        if (own.room > 0) {
            own.into->push_back(TapeValue{width, bits});
            --own.room;
        }
        return;
    }
    OpenFile* f;
    Tape* t = save_tape(world(), fileptr, OpenFile::SaveWrite, f);
    if (t != nullptr) {
        // a saved block is tens to hundreds of values: room for them at the first
        if (t->values.empty()) t->values.reserve(256);
        t->values.push_back(TapeValue{width, bits});
    }
    if (!trace_quiet()) record_write(name, width, bits, fileptr, f, t != nullptr);
}

// A read's line: "Name(file) -> value" and the error, if any.
void record_read(const char* name, void* fileptr, const std::string& value, const std::string& error) {
    std::string line = file_call(name, "", fileptr, ") -> ");
    line += value;
    line += error;
    // digest mode makes a restore's value line only for a read that failed
    if (error.empty()) trace_value_line(line);
    else record(line);
}

// A read of the next saved value; its line only for a trace that keeps it, or a fault.
template <typename T>
T read_saved(const char* name, void* fileptr, TapeWidth width) {
    const TapeRead r = read_tape(fileptr, width);
    const T v = r.fault == TapeRead::None ? from_bits<T>(r.bits) : T(0);
    if (!trace_quiet() || r.fault != TapeRead::None) record_read(name, fileptr, shown(v), read_error(r, width));
    return v;
}

OpenFile* message_file(void* fileptr, std::string& error) {
    OpenFile* f = world().file(fileptr);
    if (f == nullptr || f->kind != OpenFile::Message) {
        error = " ERROR: not a message file";
        return nullptr;
    }
    if (!f->open) {
        error = " ERROR: file is closed";
        return nullptr;
    }
    return f;
}

}  // namespace

namespace rec {

int File_ReadInt(void* fileptr) {
    return read_saved<int>("File_ReadInt(", fileptr, TapeWidth::Int);
}

sbyte File_ReadByte(void* fileptr) {
    return read_saved<sbyte>("File_ReadByte(", fileptr, TapeWidth::Byte);
}

float File_ReadFloat(void* fileptr) {
    return read_saved<float>("File_ReadFloat(", fileptr, TapeWidth::Float);
}

void File_WriteInt(int value, void* fileptr) {
    write_tape(fileptr, TapeWidth::Int, uint32_t(value), "File_WriteInt(");
}

void File_WriteByte(char value, void* fileptr) {
    write_tape(fileptr, TapeWidth::Byte, uint8_t(value), "File_WriteByte(");
}

void File_WriteFloat(float value, void* fileptr) {
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    write_tape(fileptr, TapeWidth::Float, bits, "File_WriteFloat(");
}

void* File_Open(const char* filename, const char* mode) {
    void* f = filename ? world().open_message_file(filename) : nullptr;
    record("File_Open(" + quote(filename) + ", " + quote(mode) + ") -> " + world().file_tag(f));
    return f;
}

void File_Close(void* fileptr) {
    std::string error;
    OpenFile* f = message_file(fileptr, error);
    if (f) f->open = false;
    record("File_Close(" + world().file_tag(fileptr) + ")" + error);
}

ubyte File_eof(void* fileptr) {
    std::string error;
    OpenFile* f = message_file(fileptr, error);
    ubyte eof = 1;
    if (f) eof = f->pos >= world().message_files[f->name].size();
    record("File_eof(" + world().file_tag(fileptr) + ") -> " + format_int(eof) + error);
    return eof;
}

int File_ReadString(char* buf, int bufsize, void* fileptr) {
    std::string error;
    OpenFile* f = message_file(fileptr, error);
    std::string piece;
    if (f) {
        const std::string& text = world().message_files[f->name];
        size_t limit = bufsize > 0 ? size_t(bufsize) : 0;
        size_t p = f->pos;
        while (p < text.size() && text[p] != '\n' && piece.size() < limit) {
            if (text[p] == '\r' && p + 1 < text.size() && text[p + 1] == '\n') break;
            piece += text[p++];
        }
        if (p < text.size() && text[p] == '\r' && p + 1 < text.size() && text[p + 1] == '\n') {
            p += 2;
        } else if (p < text.size() && text[p] == '\n') {
            p += 1;
        }
        f->pos = p;
    }
    if (buf != nullptr) {
        memcpy(buf, piece.data(), piece.size());
        buf[piece.size()] = '\0';
    }
    record("File_ReadString(" + format_int(bufsize) + ", " + world().file_tag(fileptr) + ") -> " +
           format_int((long long)(piece.size())) + " " + quote_bytes(piece) + error);
    return int(piece.size());
}

}  // namespace rec
}  // namespace hostsim
