# Tests of discounts, service charge and bonus, moving a bill, the cash desk.
