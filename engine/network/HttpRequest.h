// An HTTP request: URL, method, body bytes, headers, tag, user data and the response callback.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

using HttpResponseCallback = std::function<void(HttpClient*, HttpResponse*)>;

class HttpRequest : public Ref {
public:
    enum class Type { GET, POST, UNKNOWN };

    HttpRequest() = default;

    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }

    void setUrl(const std::string& url) { _url = url; }
    const char* getUrl() const { return _url.c_str(); }

    // The body is copied byte for byte; its length is given, so it may hold any bytes. The copy is
    // followed by a zero byte, so getRequestData() can also be read as text.
    void setRequestData(const char* buffer, size_t len) {
        _data.assign(buffer, buffer + (buffer ? len : 0));
        _data.push_back('\0');
    }
    char* getRequestData() { return _data.data(); }
    const char* getRequestData() const { return _data.data(); }
    long getRequestDataSize() const { return static_cast<long>(_data.size() - 1); }

    void setHeaders(const std::vector<std::string>& headers) { _headers = headers; }
    const std::vector<std::string>& getHeaders() const { return _headers; }

    // The largest body its answer may have, the cap of its kind; 0 (the default) or more than
    // HttpClient::kMaxBodyBytes is that cap. A longer answer fails as one past the client's cap.
    void setMaxResponseBytes(size_t bytes) { _maxResponseBytes = bytes; }
    size_t getMaxResponseBytes() const { return _maxResponseBytes; }

    void setTag(const std::string& tag) { _tag = tag; }
    const char* getTag() const { return _tag.c_str(); }

    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

    void setResponseCallback(const HttpResponseCallback& callback) { _callback = callback; }
    const HttpResponseCallback& getCallback() const { return _callback; }

private:
    Type _type = Type::UNKNOWN;
    std::string _url;
    std::vector<char> _data{'\0'};
    std::vector<std::string> _headers;
    std::string _tag;
    size_t _maxResponseBytes = 0;
    void* _userData = nullptr;
    HttpResponseCallback _callback;
};

}  // namespace engine
