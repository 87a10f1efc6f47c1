/*
 * Gives the client a send that ignores its request and returns.
 */
#include "test/TestHttpClient.h"

void TestHttpClient::send(engine::HttpRequest*) {}
