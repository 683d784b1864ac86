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

// The next value of the tape being read, or an error text (the caller answers 0). A
// value of the wrong width is passed over all the same.
bool read_tape(void* fileptr, TapeWidth width, uint32_t& bits, std::string& error) {
    OpenFile* f;
    const Tape* t = save_tape(world(), fileptr, OpenFile::SaveRead, f);
    if (t == nullptr) {
        error = tape_error(f, OpenFile::SaveRead);
        return false;
    }
    if (f->pos >= t->values.size()) {
        error = " ERROR: read past the end of the tape (" + format_int((long long)(t->values.size())) + " values)";
        return false;
    }
    const TapeValue& v = t->values[f->pos++];
    if (v.width != width) {
        error = " ERROR: value " + format_int((long long)(f->pos)) + " is " + format_tape_value(v) + ", read as " +
                tape_width_name(width);
        return false;
    }
    bits = v.bits;
    return true;
}

// "Name(" or "Name(value, ", the file's tag, then the rest: one trace line, built in place.
std::string file_call(const char* head, const std::string& value, void* fileptr, const char* close) {
    std::string line(head);
    line += value;
    world().append_file_tag(line, fileptr);
    line += close;
    return line;
}

// The value as the module passed it: the int, the byte as a signed char, the float.
std::string written_value(TapeWidth width, uint32_t bits) {
    switch (width) {
    case TapeWidth::Byte: return format_int(sbyte(uint8_t(bits)));
    case TapeWidth::Float: {
        float v;
        memcpy(&v, &bits, sizeof v);
        return format_float(v);
    }
    case TapeWidth::Int: break;
    }
    return format_int(int(bits));
}

// A save's value goes onto its tape; its line is formatted only for a trace that keeps it.
void write_tape(void* fileptr, TapeWidth width, uint32_t bits, const char* name) {
    OpenFile* f;
    Tape* t = save_tape(world(), fileptr, OpenFile::SaveWrite, f);
    if (t != nullptr) {
        // a saved block is tens to hundreds of values: room for them at the first
        if (t->values.empty()) t->values.reserve(256);
        t->values.push_back(TapeValue{width, bits});
    }
    if (trace_quiet()) return;
    std::string line = file_call(name, written_value(width, bits) + ", ", fileptr, ")");
    if (t == nullptr) line += tape_error(f, OpenFile::SaveWrite);
    record(line);
}

// A read's line: "Name(file) -> value" and the error, if any.
void record_read(const char* name, void* fileptr, const std::string& value, const std::string& error) {
    std::string line = file_call(name, "", fileptr, ") -> ");
    line += value;
    line += error;
    record(line);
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
    uint32_t bits = 0;
    std::string error;
    int v = read_tape(fileptr, TapeWidth::Int, bits, error) ? int(bits) : 0;
    if (!trace_quiet() || !error.empty()) record_read("File_ReadInt(", fileptr, format_int(v), error);
    return v;
}

sbyte File_ReadByte(void* fileptr) {
    uint32_t bits = 0;
    std::string error;
    sbyte v = read_tape(fileptr, TapeWidth::Byte, bits, error) ? sbyte(uint8_t(bits)) : 0;
    if (!trace_quiet() || !error.empty()) record_read("File_ReadByte(", fileptr, format_int(v), error);
    return v;
}

float File_ReadFloat(void* fileptr) {
    uint32_t bits = 0;
    std::string error;
    float v = 0;
    if (read_tape(fileptr, TapeWidth::Float, bits, error)) memcpy(&v, &bits, sizeof v);
    if (!trace_quiet() || !error.empty()) record_read("File_ReadFloat(", fileptr, format_float(v), error);
    return v;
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
