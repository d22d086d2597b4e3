#pragma once
// The ticket rules that the my page and the between-stages scene share: which stages are
// free, how a ticket confirmation shows the tickets left, and how accepting it spends one
// (a free ticket before a stock ticket).
//
// A confirmation template holds "Window/Ticket" (the holder, then its free-ticket icons,
// hidden at first, each with a disabled scale tween), the mark "Window/AM5" and the label
// "Window/Text/StockTicket".
#include "engine/scene/Handle.h"

namespace ticket {

// Chapter 1 stages 1 to 26 need no ticket.
bool isFreeStage(int chapter, int stage);

// Shows the first `free` icons below "Window/Ticket" and hides the others, shows the mark
// "Window/AM5" only when no free ticket is left, and the stock as decimal text.
void showTickets(const eng::ObjRef& confirm, int free, int stock);

enum class Spent { None, Free, Stock };

// Spends one ticket from the store (saved at once): a stock ticket only when no free one is
// left, its new count shown on the confirmation; else a free ticket, whose icon (the last one
// shown) plays its scale tween. Nothing when both are 0.
Spent spendOne(const eng::ObjRef& confirm);

}  // namespace ticket
