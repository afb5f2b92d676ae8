; The performer's poses, one per move kind, each with its sound, and its rest
; pose; the entrances of the arc sprites that bring in B (score 10, sprite A)
; and A (score 15, sprite B) along an arc from beyond the right edge.

SFX_FIRST_POSE equ $E0
SFX_REST equ $DC
ARC_STEPS equ $30
ARC_MOVING equ 1
ARC_LAST_FRAME equ 2
ARC_A_REST_FRAME equ $06
ARC_B_REST_FRAME equ $0A
POSE_FLIP equ 2               ; a pose flips bit 1 of an arc sprite's frame
PERFORMER_PART_2 equ w_s16_performer + 4
PERFORMER_PART_4 equ w_s16_performer + 12
ARC_A_STEP equ w_s16_arc_sprite_a + 4
ARC_A_IDLE equ w_s16_arc_sprite_a + 5
ARC_B_IDLE equ w_s16_arc_sprite_b + 5

; One frame of an arc entrance, A = w_s16_event: its start, then the 48
; steps of the arc, one pixel left each, then its last frame.
  org $43E7
arc_entrance:
  cp EVENT_ARC_B
  jr z, arc_entrance_b
  ld a, (w_s16_event_step)
  inc a
  jr nz, arc_frame_a
  ld hl, w_s16_arc_sprite_a
  ld de, $78A4
  ld bc, $0681
; The sprite at HL starts: record D, E, B, C, arc step 0, now moving.
start_arc:
  call write_record
  ld (hl), 0
  ld a, ARC_MOVING
  ld (w_s16_event_step), a
  ret

  org $440E
arc_frame_a:
  ld hl, w_s16_arc_sprite_a
  ld c, $01
; The sprite at HL: one step of the arc, or, in the last frame, the end of
; the entrance with its attribute XOR C (in front of the background).
arc_frame:
  ld a, (w_s16_event_step)
  cp ARC_LAST_FRAME
  jr nz, .step
  inc hl
  inc hl
  inc hl
  ld (hl), c
  inc hl
  xor a
  ld (hl), a
  ld (w_s16_event_step), a
  ld (w_s16_event), a
  ret
.step:
  inc hl
  dec (hl)
  dec hl
  push hl
  ld bc, 4
  add hl, bc
  ld c, (hl)
  inc (hl)
  ld b, 0
  ld hl, arc_steps
  add hl, bc
  ld a, (hl)
  pop hl
  add (hl)
  ld (hl), a
  ld a, c
  inc a
  cp ARC_STEPS
  ret nz
  ld bc, 4
  add hl, bc
  ld (hl), 0
  ld a, ARC_LAST_FRAME
  ld (w_s16_event_step), a
  ret

  org $4451
arc_entrance_b:
  ld a, (w_s16_event_step)
  inc a
  jr nz, arc_frame_b
  ld hl, w_s16_arc_sprite_b
  ld de, $68BC
  ld bc, $0A82
  jr start_arc

  org $4474
arc_frame_b:
  ld hl, w_s16_arc_sprite_b
  ld c, $02
  jr arc_frame

; The poses, entered by jumps from the answer and the show: the kind's
; sprite changed, then w_s16_pose = kind + 1 and the kind's sound.
  org $455C
pose_up:
  ld hl, PERFORMER_PART_2
  ld de, $5048
  ld bc, $0000
  call write_record
  ld c, 0
  jr finish_pose

; w_s16_pose = C + 1 and sound effect E0 + C.
  org $45A5
finish_pose:
  ld a, c
  inc a
  ld (w_s16_pose), a
  ld a, c
  add SFX_FIRST_POSE
  ld c, a
  request_effect c
  ret

  org $45B7
pose_right:
  ld hl, w_s16_performer
  ld (hl), $58
  inc hl
  ld (hl), $68
  inc hl
  ld (hl), $02
  ld c, 1
  jr finish_pose

  org $460F
pose_down:
  ld hl, PERFORMER_PART_4 + 2
  ld (hl), $15
  inc hl
  ld (hl), $00
  ld c, 2
  jp finish_pose

  org $4661
pose_left:
  ld hl, PERFORMER_PART_2
  ld (hl), $58
  inc hl
  ld (hl), $38
  inc hl
  ld (hl), $01
  ld c, 3
  jp finish_pose

  org $46B9
pose_b:
  ld hl, w_s16_arc_sprite_a + 2
  ld a, (hl)
  xor POSE_FLIP
  ld (hl), a
  ld c, 4
  jp finish_pose

  org $4709
pose_a:
  ld hl, w_s16_arc_sprite_b + 2
  ld a, (hl)
  xor POSE_FLIP
  ld (hl), a
  ld c, 5
  jp finish_pose

; Sound effect DC, then the rest pose (step 11's 16th frame).
  org $47BE
rest_pose_with_sound:
  request_effect SFX_REST
; Parts 1, 2 and 4 at rest (part 3 and the result figure kept), then the
; arc sprites' rest frames.
rest_pose:
  ld hl, w_s16_performer
  ld de, $6058
  ld bc, $0D80
  call write_record
  ld de, $6048
  ld bc, $1480
  call write_record
  ld hl, PERFORMER_PART_4
  ld de, $6848
  ld bc, $1280
  call write_record
  jr arc_rest_frames

; The sprite record at HL = Y D, X E, frame B, attribute XOR C; HL past it.
write_record:
  ld (hl), d
  inc hl
  ld (hl), e
  inc hl
  ld (hl), b
  inc hl
  ld (hl), c
  inc hl
  ret

  org $47F3
arc_rest_frames:
  ld a, ARC_A_REST_FRAME
  ld (w_s16_arc_sprite_a + 2), a
  xor a
  ld (ARC_A_IDLE), a
  ld a, ARC_B_REST_FRAME
  ld (w_s16_arc_sprite_b + 2), a
  xor a
  ld (ARC_B_IDLE), a
  ret
