#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/hub/table_fwd.h"
#include "data/store/table_slot.h"

namespace DB {

class DAOData;
using DAODataPtr = std::shared_ptr<DAOData>;

// The tables are only declared here (table_fwd.h); a caller includes the header of each table
// it uses.

// The static hub of the in-memory game database: one access object per table (an empty table
// until the first load), loading of parsed texts, and the text of the saved tables.
class DAO {
  public:
    using onLoadDelegate = std::function<void()>;

    // One parsed multi-table text: a list of rows per table, absent when no section filled it.
    class CDAOList {
      public:
        template <class Row>
        using Rows = std::shared_ptr<std::vector<std::shared_ptr<Row>>>;

#define VANTARO_TABLE(name, group) Rows<C##name> name;
#include "data/hub/table_list.inc"
#undef VANTARO_TABLE

        // Reads a whole text into the lists.
        void parse(std::string_view data);
        // Writes the lists that hold rows as one text, in the hub's order.
        std::string formatData() const;
        // A new empty row of the named table, or none for a name that is no table.
        static DAODataPtr getObjectTable(std::string_view tablename);
        // Stores rows made by getObjectTable(currentTableName) as that table's list.
        void convertTable(std::vector<DAODataPtr>& currentTable, std::string_view currentTableName);
    };

    // Defined once in dao.cpp: an inline definition would put a guarded check of every slot
    // into the start-up code of each file that includes this header.
#define VANTARO_TABLE(name, group) static TableSlot<C##name##DAO> name;
#include "data/hub/table_list.inc"
#undef VANTARO_TABLE

    struct TableInfo {
        const char* name;
        bool readOnly;
    };
    // Every table in the hub's order.
    static const std::vector<TableInfo>& tables();

    static void Load(const CDAOList& tablas);
    // Load() moving the rows out of lists nobody else holds.
    static void Load(CDAOList&& tablas);
    static CDAOList getDAOFromData(std::string_view text);
    // Parses the game-database resource `path` ("datos_est", "datos_din").
    static CDAOList getDAODataPathResources(const std::string& path);
    static void loadDefaultEst();
    static std::string getDefaultDinData();
    static void loadDinData(std::string_view data);
    static CDAOList getDAOListByReadOnly(bool ro);
    static std::string getSaveGameData();
    static void createEmpty();
    static void Clean();
    // Loads the game stored at `path` through the save-data manager, then calls `onLoadGame`.
    static void loadAndClean(const std::string& path, onLoadDelegate onLoadGame);

    // Drops every access object: each slot is an empty table again, as before the first load.
    static void reset();
};

}  // namespace DB
