; PLACEHOLDER for the lead: the group walker's substates, its stunned phase
; and the children of the group, whose code comes with the later parts of the
; group. Until then these addresses hold no code; the walker's dispatch and
; the children's records name them. group_walker_entrance_test keeps its
; walker in a substate without a routine, so no test runs into them.
group_walker_grab     equ $4C57
group_strike_child    equ $525C
group_dropped_child   equ $5281
group_struck_child    equ $5326
