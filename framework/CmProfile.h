#pragma once
#include <cstdint>
#include <string>

// The one INI reader and writer of every module. These calls behave like the
// classic private-profile functions: the file is read afresh on every call,
// names match without regard to case, and writes keep every other byte of the
// file. Paths are passed unchanged to the file system (callers pass absolute
// paths). Returned counts are in wide characters.
namespace orlith::common {

// Copies the value of key in section (or, with a null section, every section
// name; with a null key, every key name of the section, each zero-terminated
// and followed by one more zero) into buffer. Copies at most size-1
// characters and a terminating zero; returns the number copied. A missing
// file, section or key copies def instead (trailing spaces removed; null is
// empty); a listing of a missing file or section is empty. A list that does
// not fit (an exact fit included) ends with its last name cut and two zeros,
// and the result is size-2. Size 0 returns 0 and leaves the buffer alone.
std::uint32_t CmGetProfileString(const wchar_t* section, const wchar_t* key, const wchar_t* def,
                                 wchar_t* buffer, std::uint32_t size, const wchar_t* file);

// The value read as a signed decimal reduced modulo 2^32; def when the file,
// section or key is missing.
std::uint32_t CmGetProfileInt(const wchar_t* section, const wchar_t* key, std::int32_t def, const wchar_t* file);

// Every non-comment line of the section as key=value (trimmed) or bare text,
// each zero-terminated, then one more zero. Returns the count copied (size-2
// when it did not fit).
std::uint32_t CmGetProfileSection(const wchar_t* section, wchar_t* buffer, std::uint32_t size, const wchar_t* file);

// True only when the value is exactly 2*size+2 hexadecimal digits whose last
// pair is the sum of the data bytes modulo 256; data is unspecified otherwise.
bool CmGetProfileStruct(const wchar_t* section, const wchar_t* key, void* data, std::uint32_t size,
                        const wchar_t* file);

// Writes (or, with a null value, deletes) a key; with a null key deletes the
// section. Creates the file and section when missing; deleting from a missing
// file succeeds and creates nothing. Replaces the file through a temporary
// file and a rename; false when it cannot be written, when an existing file
// cannot be read, or when the text would not read back as written (a line
// break, "]" in a section name, "=" in a key); the file is then unchanged.
bool CmWriteProfileString(const wchar_t* section, const wchar_t* key, const wchar_t* value, const wchar_t* file);

// Replaces the section's keys by the given key=value strings (each
// zero-terminated, one more zero at the end), creating the section at the end
// when missing; comment lines stay. A null text deletes the section. Results
// and failures as for CmWriteProfileString.
bool CmWriteProfileSection(const wchar_t* section, const wchar_t* text, const wchar_t* file);

// Writes each byte as two upper-case hex digits, then the checksum byte.
bool CmWriteProfileStruct(const wchar_t* section, const wchar_t* key, const void* data, std::uint32_t size,
                          const wchar_t* file);

// Convenience for callers that keep whole values: the value of key in
// section, or def when missing. Never truncates.
std::wstring CmReadProfileString(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                                 const std::wstring& def = std::wstring());

} // namespace orlith::common
