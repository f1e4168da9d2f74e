// Writes the asset catalog and the input-axis catalog from their manifests:
//   catalog_generator <resources.tsv> <input_axes.txt> <output folder>
// Any fault in a manifest stops the build with a message naming the line.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../src/assets/legal_spelling.h"

namespace fs = std::filesystem;

namespace {

using assets::isIdentifier;
using assets::legalSpelling;

// One manifest line after checking. Catalog fills it in, and header() and source() later turn it
// into a list element and, when accessor is set, a static function as well.
struct Entry {
    std::string name;
    std::string kind;  // engine::AssetKind enumerator
    bool accessor = false;
    // legalSpelling() of name. It is proven to be an identifier only when accessor is true, so
    // generated code may use it as a function name only for those entries.
    std::string codeName;
};

// A node of the folder tree. Folders also come into being as parents of deeper paths, so entries
// may be empty.
struct Folder {
    std::string path;  // "" for the root
    std::string className;
    // The qualified C++ name from the root down, such as "TSResources::A::B" for path "A/B" when
    // legalSpelling() leaves both parts as they are. The part after the last colon is the class's
    // own name.
    std::string codeClass;
    // Kept in manifest order. The position here is the index that source() writes into the
    // accessors, so sorting or filtering one use but not the other would make accessors return the
    // wrong handle.
    std::vector<Entry> entries;
    // Borrowed pointers; Catalog::storage_ owns the folders.
    std::vector<Folder*> children;
};

// Throws instead of exiting, so the message travels up to main(), which prints it and returns 1.
// Being noreturn, it lets callers carry on after a check without an else branch.
[[noreturn]] void fail(const std::string& message) {
    throw std::runtime_error(message);
}

// Maps the manifest's spelling of a kind to the enumerator name that is pasted after "K::" in the
// generated source. A new kind needs a row here and an enumerator of that name in
// engine::AssetKind.
const std::map<std::string, std::string>& kinds() {
    static const std::map<std::string, std::string> table{{"template", "Template"},
                                                          {"sprite", "Sprite"},
                                                          {"audio", "AudioClip"},
                                                          {"text", "TextFile"},
                                                          {"material", "Material"},
                                                          {"shader", "Shader"},
                                                          {"postprocess", "PostProcessProfile"},
                                                          {"rendertexture", "RenderTexture"}};
    return table;
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t'))
        cells.push_back(cell);
    // getline yields no last cell when the line ends in a tab, so "a\tb\tc\t" would give three
    // cells. Adding the empty one makes four, and the line then fails on its accessor value
    // instead of its cell count.
    if (!line.empty() && line.back() == '\t') cells.push_back("");
    return cells;
}

// getline leaves the '\r' of a CRLF file in place. Without this the last cell would read "yes\r"
// and be refused, and a blank line would not count as empty.
std::string stripCr(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    return line;
}

// Makes a C++ string literal: a"b becomes "a\"b". Only quotes and backslashes are escaped; other
// characters pass through unchanged.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The checked folder tree of the resource manifest. The constructor does all the reading and
// checking and throws on the first fault, so a Catalog that exists has passed every check, and the
// generators only read from it.
class Catalog {
  public:
    explicit Catalog(const fs::path& manifest) {
        // The root must exist before any other folder: the parent lookups in folder() end at it,
        // it comes first in order_, and an empty manifest still yields a root class.
        root_ = folder("");
        std::ifstream in(manifest);
        if (!in) fail("cannot read " + manifest.string());
        std::string line;
        int number = 0;
        std::set<std::string> names;
        Folder* current = nullptr;
        while (std::getline(in, line)) {
            ++number;
            line = stripCr(line);
            // The column heading is matched by its exact text, so it is skipped wherever it
            // stands; a heading spelled differently would be parsed as an entry and refused.
            if (line.empty() || line[0] == '#' || line == "folder\tname\tkind\taccessor") continue;
            auto where = manifest.filename().string() + ":" + std::to_string(number) + ": ";
            auto cells = splitTabs(line);
            if (cells.size() != 4) fail(where + "expected folder, name, kind and accessor");
            const std::string& path = cells[0];
            Entry entry;
            entry.name = cells[1];
            auto kind = kinds().find(cells[2]);
            if (kind == kinds().end()) fail(where + "unknown kind '" + cells[2] + "'");
            entry.kind = kind->second;
            if (cells[3] != "yes" && cells[3] != "no") fail(where + "accessor must be yes or no");
            entry.accessor = cells[3] == "yes";
            if (entry.name.empty() || entry.name.find('/') != std::string::npos)
                fail(where + "bad entry name");
            // The set spans the whole manifest, so the same name in two different folders is
            // refused too.
            if (!names.insert(entry.name).second)
                fail(where + "the name '" + entry.name + "' is already in the catalog");
            entry.codeName = legalSpelling(entry.name);
            if (entry.accessor && !isIdentifier(entry.codeName))
                fail(where + "'" + entry.name + "' cannot be an accessor");
            Folder* owner = folder(path);
            // A folder that already has entries but is not the current one is being reopened:
            // lines for A, B, A fail at the third. A folder made only as a parent has no entries
            // yet, so lines for "A/B" followed by lines for "A" pass.
            if (owner != current && !owner->entries.empty())
                fail(where + "the lines of folder '" + path + "' must stand together");
            current = owner;
            owner->entries.push_back(entry);
            ++entries_;
            accessors_ += entry.accessor;
        }
        // Waits until all lines are read, because a clash may involve a child folder or accessor
        // that appears only later.
        check(root_);
    }

    Folder* root() const { return root_; }
    const std::vector<Folder*>& folders() const { return order_; }
    int entries() const { return entries_; }
    int accessors() const { return accessors_; }

  private:
    // Finds a folder or creates it along with any missing parents. The parent is fetched before
    // the new folder is recorded, so order_ lists parents ahead of children: a first request for
    // "A/B" appends "A", then "A/B". The pointers stay valid as storage_ grows because each Folder
    // has its own allocation.
    Folder* folder(const std::string& path) {
        auto it = byPath_.find(path);
        if (it != byPath_.end()) return it->second;
        auto created = std::make_unique<Folder>();
        Folder* f = created.get();
        f->path = path;
        if (path.empty()) {
            f->className = "TSResources";
            f->codeClass = "TSResources";
        } else {
            auto slash = path.rfind('/');
            std::string parentPath = slash == std::string::npos ? "" : path.substr(0, slash);
            f->className = slash == std::string::npos ? path : path.substr(slash + 1);
            std::string spelling = legalSpelling(f->className);
            if (!isIdentifier(spelling)) fail("folder '" + path + "' cannot be a class name");
            Folder* parent = folder(parentPath);
            f->codeClass = parent->codeClass + "::" + spelling;
            parent->children.push_back(f);
        }
        byPath_[path] = f;
        order_.push_back(f);
        storage_.push_back(std::move(created));
        return f;
    }

    // Members of one class must not clash with each other or with the class itself.
    void check(const Folder* f) {
        // For the root there is no colon; rfind gives npos, and npos + 1 wraps to 0, so the whole
        // string is taken. "TSResources::A" gives "A".
        std::string own = f->codeClass.substr(f->codeClass.rfind(':') + 1);
        // Names that declareClass() writes itself. GetContents is reserved in every class, though
        // only a wholeList() folder receives it.
        std::set<std::string> members{"ts_internal_resources", "GetContents", "kFolder"};
        auto add = [&](const std::string& member) {
            // C++ does not let a member function or nested class bear the name of its enclosing
            // class, hence the test against own. Two sibling folders whose different names get the
            // same legal spelling are caught by the set.
            if (member == own || !members.insert(member).second)
                fail("'" + member + "' clashes in class " + f->codeClass);
        };
        for (const auto& entry : f->entries)
            if (entry.accessor) add(entry.codeName);
        for (const Folder* child : f->children) {
            add(child->codeClass.substr(child->codeClass.rfind(':') + 1));
            check(child);
        }
    }

    Folder* root_ = nullptr;
    std::map<std::string, Folder*> byPath_;
    std::vector<Folder*> order_;
    std::vector<std::unique_ptr<Folder>> storage_;
    int entries_ = 0;
    int accessors_ = 0;
};

const char* kBanner =
    "// Generated by tools/catalog_generator from resources/catalog; edit the manifest instead.\n";

// Picks the folder whose class also gets GetContents(). Both declareClass() and source() ask here,
// which keeps the declaration and the definition together.
bool wholeList(const Folder* f) {
    return f->path == "ProTeamLogos3D";
}

// Writes one class and, before its closing brace, its child folders' classes one level deeper.
// Entries without an accessor are not declared here; they still appear in the handle list that
// source() writes.
void declareClass(std::ostream& out, const Folder* f, int depth) {
    std::string pad(static_cast<size_t>(depth) * 4, ' ');
    std::string name = f->codeClass.substr(f->codeClass.rfind(':') + 1);
    out << pad << "// Folder " << quoted(f->path.empty() ? "(root)" : f->path) << ".\n";
    out << pad << "class " << name << " {\n" << pad << "  public:\n";
    out << pad << "    static constexpr const char* kFolder = " << quoted(f->path) << ";\n";
    out << pad
        << "    // The folder's handles (\"__ts_internal_resources\"), built on first use.\n";
    out << pad << "    static const HandleList& ts_internal_resources();\n";
    if (wholeList(f)) out << pad << "    static const HandleList& GetContents();\n";
    for (const auto& entry : f->entries) {
        if (!entry.accessor) continue;
        // Keeps the manifest's name visible in the header when the function had to be spelled
        // differently.
        if (entry.codeName != entry.name) out << pad << "    // " << quoted(entry.name) << "\n";
        out << pad << "    static "
            << (entry.kind == "Template" ? "TemplateHandle& " : "ResourceHandle& ")
            << entry.codeName << "();\n";
    }
    for (const Folder* child : f->children) {
        out << "\n";
        declareClass(out, child, depth + 1);
    }
    out << pad << "};\n";
}

std::string header(const Catalog& catalog) {
    std::ostringstream out;
    out << kBanner << "#pragma once\n\n#include \"assets/resource_handle.h\"\n\n"
        << "namespace assets {\n\n"
        << "// Every asset below the resources root: one class per folder, nested as the folders "
           "are.\n"
        << "// " << catalog.entries() << " entries, " << catalog.accessors() << " accessors, "
        << catalog.folders().size() << " folder classes.\n";
    declareClass(out, catalog.root(), 0);
    out << "\n}  // namespace assets\n";
    return out.str();
}

// Writes the definitions for what header() declares, then two tables over the whole catalog. It
// walks the flat folder list instead of the tree, since codeClass already carries the full
// qualification.
std::string source(const Catalog& catalog) {
    std::ostringstream out;
    out << kBanner << "#include \"assets/ts_resources_catalog.h\"\n\n"
        << "#include \"assets/resource_catalog.h\"\n\n"
        << "namespace assets {\n\nusing K = engine::AssetKind;\n\n";
    for (const Folder* f : catalog.folders()) {
        out << "const HandleList& " << f->codeClass << "::ts_internal_resources() {\n"
            << "    static const HandleList list{" << quoted(f->path) << ", {";
        bool first = true;
        for (const auto& entry : f->entries) {
            out << (first ? "\n" : ",\n") << "        {" << quoted(entry.name)
                << ", K::" << entry.kind << "}";
            first = false;
        }
        out << "}};\n    return list;\n}\n\n";
        if (wholeList(f))
            out << "const HandleList& " << f->codeClass
                << "::GetContents() {\n    return ts_internal_resources();\n}\n\n";
        // Here i counts all entries, not just those with accessors, because the list above holds
        // them all. With X (no) followed by Y (yes), Y's accessor must ask for index 1.
        for (size_t i = 0; i < f->entries.size(); ++i) {
            const auto& entry = f->entries[i];
            if (!entry.accessor) continue;
            if (entry.kind == "Template")
                out << "TemplateHandle& " << f->codeClass << "::" << entry.codeName
                    << "() {\n    return ts_internal_resources().templateAt(" << i << ");\n}\n\n";
            else
                out << "ResourceHandle& " << f->codeClass << "::" << entry.codeName
                    << "() {\n    return ts_internal_resources().at(" << i << ", K::" << entry.kind
                    << ");\n}\n\n";
        }
    }
    out << "const std::vector<CatalogFolder>& catalogFolders() {\n"
        << "    static const std::vector<CatalogFolder> folders{";
    bool first = true;
    for (const Folder* f : catalog.folders()) {
        // The table stores the function's address without calling it, so building the table does
        // not build any folder's handle list.
        out << (first ? "\n" : ",\n") << "        {" << quoted(f->path) << ", "
            << quoted(f->codeClass) << ", &" << f->codeClass << "::ts_internal_resources}";
        first = false;
    }
    out << "};\n    return folders;\n}\n\n";
    out << "const std::vector<CatalogAccessor>& catalogAccessors() {\n"
        << "    static const std::vector<CatalogAccessor> accessors{";
    first = true;
    for (const Folder* f : catalog.folders())
        for (const auto& entry : f->entries) {
            if (!entry.accessor) continue;
            // Each row wraps its accessor in a lambda without captures, giving all rows one
            // signature. For templates this relies on TemplateHandle& converting to
            // ResourceHandle&.
            out << (first ? "\n" : ",\n") << "        {" << quoted(f->path) << ", "
                << quoted(entry.name) << ", " << quoted(entry.codeName)
                << ", []() -> ResourceHandle& { return " << f->codeClass << "::" << entry.codeName
                << "(); }}";
            first = false;
        }
    out << "};\n    return accessors;\n}\n\n}  // namespace assets\n";
    return out.str();
}

// Blanks become underscores before legalSpelling() sees the name, so "Move X" is passed on as
// "Move_X". The check in readAxes() and both input generators go through this function, so the
// names they use agree.
std::string fieldOf(const std::string& axis) {
    std::string field = axis;
    std::replace(field.begin(), field.end(), ' ', '_');
    return legalSpelling(field);
}

// Names the generated input class uses itself; an axis field of that name would hide them.
bool isInputClassWord(const std::string& field) {
    static const std::set<std::string> words{"TSInput", "kCount", "everyAxis", "InputAxisHandle",
                                             "std"};
    return words.count(field) > 0;
}

// Returns the axis names as written, in file order, not the field names; the generators need the
// original text for the handle and derive the field again.
std::vector<std::string> readAxes(const fs::path& file) {
    std::ifstream in(file);
    if (!in) fail("cannot read " + file.string());
    std::vector<std::string> axes;
    std::set<std::string> fields;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        line = stripCr(line);
        if (line.empty() || line[0] == '#') continue;
        std::string field = fieldOf(line);
        // The insert catches different axes that end up as one field: "Fire 1" and "Fire_1" both
        // reach legalSpelling() as "Fire_1", so the second is refused.
        if (!isIdentifier(field) || isInputClassWord(field) || !fields.insert(field).second)
            fail(file.filename().string() + ":" + std::to_string(number) + ": axis '" + line +
                 "' cannot be a field of its own");
        axes.push_back(line);
    }
    return axes;
}

// Expects axes that passed readAxes(), as it does not check the names again. kCount is written
// ahead of everyAxis() and comes from the same vector that inputSource() lists, so the array's
// size matches its number of elements.
std::string inputHeader(const std::vector<std::string>& axes) {
    std::ostringstream out;
    out << kBanner
        << "#pragma once\n\n#include <array>\n\n#include \"assets/input_axis_handle.h\"\n\n"
        << "namespace assets {\n\n"
        << "// One handle per named axis of the input configuration; a field is named as its axis\n"
        << "// with every blank replaced by \"_\".\n"
        << "class TSInput {\n  public:\n"
        << "    static constexpr int kCount = " << axes.size() << ";\n\n";
    for (const auto& axis : axes)
        out << "    static constexpr InputAxisHandle " << fieldOf(axis) << "{" << quoted(axis)
            << "};\n";
    out << "\n    // Every field, in the order of the input configuration.\n"
        << "    static const std::array<const InputAxisHandle*, kCount>& everyAxis();\n};\n\n"
        << "}  // namespace assets\n";
    return out.str();
}

std::string inputSource(const std::vector<std::string>& axes) {
    std::ostringstream out;
    out << kBanner << "#include \"assets/ts_input.h\"\n\nnamespace assets {\n\n"
        << "const std::array<const InputAxisHandle*, TSInput::kCount>& TSInput::everyAxis() {\n"
        << "    static const std::array<const InputAxisHandle*, kCount> axes{";
    bool first = true;
    for (const auto& axis : axes) {
        out << (first ? "\n" : ",\n") << "        &" << fieldOf(axis);
        first = false;
    }
    out << "};\n    return axes;\n}\n\n}  // namespace assets\n";
    return out.str();
}

// Leaves an unchanged file alone, so that nothing recompiles needlessly.
void write(const fs::path& file, const std::string& text) {
    // Read and written in binary so that the comparison is byte for byte; text mode could
    // translate line endings on some platforms.
    std::ifstream old(file, std::ios::binary);
    if (old) {
        std::ostringstream current;
        current << old.rdbuf();
        if (current.str() == text) return;
    }
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) fail("cannot write " + file.string());
}

}  // namespace

// Returns 2 for a wrong argument count, 1 for a reported failure and 0 on success. Both manifests
// are read and checked before the first write, so a faulty manifest leaves the existing output
// untouched.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: catalog_generator <resources.tsv> <input_axes.txt> <output folder>\n";
        return 2;
    }
    try {
        Catalog catalog(argv[1]);
        auto axes = readAxes(argv[2]);
        // The generated sources include their headers as "assets/...", so the output folder itself
        // has to be on the include path, not this subfolder.
        fs::path out = fs::path(argv[3]) / "assets";
        write(out / "ts_resources_catalog.h", header(catalog));
        write(out / "ts_resources_catalog.cpp", source(catalog));
        write(out / "ts_input.h", inputHeader(axes));
        write(out / "ts_input.cpp", inputSource(axes));
    } catch (const std::exception& e) {
        std::cerr << "catalog_generator: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
