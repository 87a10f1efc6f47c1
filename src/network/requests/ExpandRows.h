// Expands one module's .def file into its classes and its row table. Included (once per module,
// no include guard) after defining the two names:
//   #define REQUEST_ROWS_FILE "network/requests/LoginRequests.def"
//   #define REQUEST_ROWS_TABLE kLoginRequestRows
//   #include "network/requests/ExpandRows.h"

#define REQUEST REQUEST_CLASS
#include REQUEST_ROWS_FILE
#undef REQUEST

#define REQUEST REQUEST_INFO
inline const request::RowInfo REQUEST_ROWS_TABLE[] = {
#include REQUEST_ROWS_FILE
};
#undef REQUEST

#undef REQUEST_ROWS_FILE
#undef REQUEST_ROWS_TABLE
