; PLACEHOLDER: the addresses of the bomber's flash step and damage marks, its
; final sequence and the spawn records of its debris and bomb children,
; which other work builds; they stand here as names only, no code.
bomber_flash_step equ $7832
bomber_first_phase_marks equ $7854
bomber_second_phase_marks equ $78CC
bomber_defeat_start equ $7E0C
bomber_debris_left_record equ $4CE1    ; bank 3E
bomber_debris_right_record equ $4CF6
bomber_bomb_right_record equ $49B2
bomber_bomb_left_record equ $49C9
