// The answer to an HTTP request: the request (retained), a succeeded flag, the status code, the
// error text and the body bytes. Game code may create one itself and hand it to the request's callback.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/network/HttpRequest.h"

namespace engine {

class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request) : _request(request) {
        if (_request) _request->retain();
    }
    ~HttpResponse() override {
        if (_request) _request->release();
    }
    HttpResponse(const HttpResponse&) = delete;
    HttpResponse& operator=(const HttpResponse&) = delete;

    HttpRequest* getHttpRequest() const { return _request; }

    bool isSucceed() const { return _succeed; }
    void setSucceed(bool value) { _succeed = value; }

    long getResponseCode() const { return _responseCode; }
    void setResponseCode(long code) { _responseCode = code; }

    const char* getErrorBuffer() const { return _error.c_str(); }
    void setErrorBuffer(const char* text) { _error = text ? text : ""; }

    std::vector<char>* getResponseData() { return &_data; }
    // Copies the bytes.
    void setResponseData(const std::vector<char>* data) {
        if (data)
            _data = *data;
        else
            _data.clear();
    }
    void setResponseData(std::vector<char>&& data) { _data = std::move(data); }
    std::string getResponseDataString() const { return std::string(_data.begin(), _data.end()); }

    std::vector<char>* getResponseHeader() { return &_header; }
    void setResponseHeader(const std::vector<char>* header) {
        if (header)
            _header = *header;
        else
            _header.clear();
    }

private:
    HttpRequest* _request = nullptr;
    bool _succeed = false;
    long _responseCode = 0;
    std::string _error;
    std::vector<char> _data;
    std::vector<char> _header;
};

}  // namespace engine
