#pragma once
#include <filesystem>
#include <string>

// The test support library lives in tk8::test, an inline namespace, so that
// tests in any namespace under tk8 name its helpers without qualification.
namespace tk8::inline test {

// A fresh folder under the system's temporary folder, removed with everything
// in it (read-only folders included) when the object goes. Throws
// std::runtime_error when no folder can be made, so a test never writes
// somewhere it did not mean to.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, valid for the object's lifetime.
    const std::filesystem::path& Native() const { return m_path; }
    // The folder and a file in it as the wide paths the components take.
    std::wstring Path() const;
    std::wstring File(const std::string& name) const;

private:
    std::filesystem::path m_path;
};

} // namespace tk8::inline test
