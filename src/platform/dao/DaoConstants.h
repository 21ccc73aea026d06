// DAO's numeric constants: field type codes, recordset types and options, query types, and the
// error numbers the engine tests or reports.
#pragma once

#include <cstdint>

namespace platform::dao {

// Field types (Field.Type), as DAO numbers them.
enum FieldType : std::int16_t {
    dbBoolean = 1,
    dbByte = 2,
    dbInteger = 3,
    dbLong = 4,
    dbCurrency = 5,
    dbSingle = 6,
    dbDouble = 7,
    dbDate = 8,
    dbBinary = 9,
    dbText = 10,
    dbLongBinary = 11,
    dbMemo = 12,
    dbGUID = 15,
    dbBigInt = 16,
    dbVarBinary = 17,
    dbChar = 18,
    dbNumeric = 19,
    dbDecimal = 20,
    dbFloat = 21,
    dbTime = 22,
    dbTimeStamp = 23,
};

// Recordset types (OpenRecordset's Type argument).
enum RecordsetType : int {
    dbOpenTable = 1,
    dbOpenDynaset = 2,
    dbOpenSnapshot = 4,
    dbOpenForwardOnly = 8,
};

// Recordset options (OpenRecordset's Options argument, combined with Or).
enum RecordsetOption : int {
    dbDenyWrite = 1,
    dbDenyRead = 2,
    dbReadOnly = 4,
    dbAppendOnly = 8,
    dbForwardOnly = 256,
    dbFailOnError = 128,
};

// Query types (QueryDef.Type).
enum QueryType : std::int16_t {
    dbQSelect = 0,
    dbQCrosstab = 16,
    dbQDelete = 32,
    dbQUpdate = 48,
    dbQAppend = 64,
    dbQMakeTable = 80,
    dbQDDL = 96,
    dbQSQLPassThrough = 112,
    dbQSetOperation = 128,
    dbQSPTBulk = 144,
    dbQCompound = 160,
    dbQProcedure = 224,
    dbQAction = 240,
};

// Workspace type of CreateWorkspace.
inline constexpr int dbUseJet = 2;

// Error numbers DAO raises (Err.Number and Errors(0).Number).
namespace errc {
inline constexpr int ObjectExists = 3012;         // object already exists
inline constexpr int UpdateWithoutAddNew = 3020;  // Update or CancelUpdate without AddNew or Edit
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int DuplicateKey = 3022;  // changes would create duplicate values in the index
inline constexpr int FileNotFound = 3024;  // could not find file
inline constexpr int NotValidPath = 3044;
inline constexpr int CannotOpenFile = 3051;  // opened exclusively by another user, or no permission
inline constexpr int SyntaxErrorInExpression = 3075;
inline constexpr int SyntaxErrorInCriteria = 3077;
inline constexpr int InputTableNotFound = 3078;  // cannot find the input table or query
inline constexpr int ReadOnly = 3027;            // cannot update: database or object is read-only
inline constexpr int DiskFull = 3026;            // not enough space on disk
inline constexpr int DiskOrNetworkError = 3043;  // an I/O error of the file's device
inline constexpr int NoIndex = 3015;             // not an index in this table
inline constexpr int SyntaxErrorInFrom = 3131;
inline constexpr int FieldTooSmall = 3163;  // the field is too small for the data
inline constexpr int DatabaseExists = 3204;
inline constexpr int CouldNotLock = 3218;  // could not update; currently locked
inline constexpr int OperationNotSupported = 3251;
inline constexpr int ItemNotFound = 3265;  // item not found in this collection
inline constexpr int PropertyNotFound = 3270;
inline constexpr int UnrecognizedFormat = 3343;  // unrecognized database format
inline constexpr int DataTypeConversion = 3421;  // data type conversion error
inline constexpr int QueryInputMissing = 3061;   // too few parameters: a name the query does not know
inline constexpr int InvalidOperation = 3219;
}  // namespace errc

}  // namespace platform::dao
