// The operation table of the two service functions: for every operation code a module
// passes, its name, whether it is a call (MSafe_CallFunction) or a get (MSafe_GetValue)
// or both, the fields of msafe_struct the caller fills for each kind and the fields
// it reads back. The recorders decode a record through this table only.
//
// A field list is a space-separated list of field names. A field that the caller
// fills only in one case carries its condition: "lifetime?state=1" is present only
// when the record's state is 1, "ithandle?flags=0" only when flags is 0.
#pragma once

#include <string>
#include <vector>

#include "kavrin_msafe.h"

namespace hostsim {

enum class FieldKind { Int, Short, UByte, SByte, Float, Vector, Matrix, Text, Hex, KillList };

struct ServiceField {
    const char* name;
    unsigned offset;
    FieldKind kind;
    unsigned size;  // bytes of a Text field
};

struct ServiceOperation {
    int code;
    const char* name;
    bool call;
    bool get;
    const char* call_in;
    const char* call_out;  // answered to a call (only the spew handle)
    const char* get_in;
    const char* get_out;
};

// One field of a list with its condition: present when `condition` is null or its
// value in the record equals `equals`.
struct ListedField {
    const ServiceField* field;
    const ServiceField* condition;
    long long equals;
};
typedef std::vector<ListedField> FieldList;

// An operation's four lists, parsed once (at the first use of any operation).
struct OperationFields {
    FieldList call_in, call_out, get_in, get_out;
};

const ServiceField* find_service_field(const std::string& name);
// In constant time: the operations are indexed by code at first use.
const ServiceOperation* find_service_operation(int code);
const ServiceOperation* find_service_operation(const std::string& name);
const std::vector<ServiceOperation>& service_operations();

const OperationFields& operation_fields(const ServiceOperation& op);
// Whether a listed field applies to this record, its condition evaluated on it.
bool field_applies(const ListedField& f, const msafe_struct& m);
// An integer field's value (Int, Hex, Short, UByte, SByte); 0 for another kind.
long long field_integer(const ServiceField& f, const msafe_struct& m);
// One field's value as the trace shows it.
std::string decode_field(const ServiceField& f, const msafe_struct& m);
// Writes a value given as scenario text ("3", "1.5", "1,2,3", a text) into a field;
// false when the text does not suit the field.
bool write_service_field(msafe_struct& m, const ServiceField& f, const std::string& text);
// Copies one field from one record into another.
void copy_service_field(msafe_struct& to, const msafe_struct& from, const ServiceField& f);

}  // namespace hostsim
