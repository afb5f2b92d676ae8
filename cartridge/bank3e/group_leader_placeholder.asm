; PLACEHOLDER: the group leader's level template, which the leader's own
; change adds at 3E:4651; level 14's object set names it. The lead removes
; this file at the merge.
group_leader_template equ $4651
