// Result<T>: a value or a VB/Access run-time error (number and text).
//
// Platform reads that could fail through automation return Result<T>. A rule such as
// "the line is left out when the property cannot be read" writes only when the result holds a
// value; "a failing test counts as met" reads as `!r || *r`.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace vb {

struct Error {
    int number = 0;
    std::string description;
};

// Error numbers the converters test.
namespace err {
inline constexpr int Overflow = 6;
inline constexpr int TypeMismatch = 13;
inline constexpr int InvalidProcedureCall = 5;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int PathNotFound = 76;
inline constexpr int PermissionDenied = 70;
inline constexpr int FileAlreadyExists = 58;
inline constexpr int ObjectRequired = 424;
inline constexpr int ItemNotFound = 3265;  // DAO: item not found in this collection
inline constexpr int ObjectExists = 3012;  // DAO: object already exists
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int CannotOpenDatabase = 7866;  // Access: cannot open the database
inline constexpr int UnknownControl = 2465;      // Access: can't find the field/control
inline constexpr int UnknownProperty = 2455;     // Access: invalid reference to property
inline constexpr int Cancel = 32755;
}  // namespace err

template <class T>
class [[nodiscard]] Result {
public:
    Result(const T& v) : v_(v) {}
    Result(T&& v) : v_(std::move(v)) {}
    Result(Error e) : v_(std::move(e)) {}

    explicit operator bool() const { return v_.index() == 0; }
    bool ok() const { return v_.index() == 0; }

    T& operator*() {
        assert(ok());
        return std::get<0>(v_);
    }
    const T& operator*() const {
        assert(ok());
        return std::get<0>(v_);
    }
    T* operator->() {
        assert(ok());
        return &std::get<0>(v_);
    }
    const T* operator->() const {
        assert(ok());
        return &std::get<0>(v_);
    }
    T& value() {
        assert(ok());
        return std::get<0>(v_);
    }
    const T& value() const {
        assert(ok());
        return std::get<0>(v_);
    }

    T value_or(T fallback) const { return ok() ? std::get<0>(v_) : std::move(fallback); }

    const Error& error() const {
        assert(!ok());
        return std::get<1>(v_);
    }
    int errorNumber() const { return ok() ? 0 : std::get<1>(v_).number; }

private:
    std::variant<T, Error> v_;
};

// Result of an operation without a value.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error e) : err_(std::move(e)), failed_(true) {}
    static Status success() { return {}; }
    explicit operator bool() const { return !failed_; }
    bool ok() const { return !failed_; }
    const Error& error() const { return err_; }
    int errorNumber() const { return failed_ ? err_.number : 0; }

private:
    Error err_;
    bool failed_ = false;
};

inline Error makeError(int number, std::string description) {
    return Error{number, std::move(description)};
}

}  // namespace vb
