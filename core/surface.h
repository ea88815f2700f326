// SPDX-License-Identifier: MIT
// What every surface is to the game: it draws each new view and sends the
// player's intents back. Drawing a view sends nothing.
#pragma once

#include "intent.h"
#include "view.h"

namespace zivoka {

class IntentHandler {
public:
    virtual ~IntentHandler() = default;
    virtual void handle(const Intent& intent) = 0;
};

class Surface {
public:
    virtual ~Surface() = default;

    // Shows what changed since the last view; a new prompt last, as it may
    // not return before it is answered.
    virtual void apply(const View& view) = 0;

    void setIntentHandler(IntentHandler* handler) { handler_ = handler; }

protected:
    void send(const Intent& intent)
    {
        if (handler_ != nullptr)
            handler_->handle(intent);
    }

private:
    IntentHandler* handler_ = nullptr;
};

}  // namespace zivoka
