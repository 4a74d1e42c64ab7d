/*
 * Passes a command's own status through unchanged and turns four exception types into a message
 * and a status, 2 for usage errors alone. An exception of another type goes on to the caller.
 */
#include "cli/Guarded.h"

#include "cli/Budget.h"
#include "cli/CommandLine.h"
#include "cli/TableInput.h"

#include <iostream>
#include <new>

int RunGuarded(const std::function<int()>& command) {
    try {
        return command();
    } catch (const UsageError& error) {
        std::cerr << "quentar-cli: " << error.what() << '\n';
        return 2;
    } catch (const TooLarge& error) {
        std::cerr << "quentar-cli: " << error.what() << '\n';
        return 1;
    } catch (const InputError& error) {
        std::cerr << "quentar-cli: " << error.what() << '\n';
        return 1;
    } catch (const std::bad_alloc&) {
        std::cerr << "quentar-cli: no hay memoria suficiente\n";
        return 1;
    }
}
