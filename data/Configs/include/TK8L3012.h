/* TK8L3012 (TK8 LCD microcontroller, 4K words ROM, 4x32 LCD, ADC, DA, UART): its registers, each at its own address, and their bits. */
#ifndef TK8L3012_H
#define TK8L3012_H

#include "TK8Core.h"

/* System registers. INTRQ/INTEN: interrupt requests and enables of the
   timers and the ADC; STKP bit 7 is the global interrupt enable. */
#define INTRQ TK8_SFR(0xC8) /* interrupt request flags */
#define INTEN TK8_SFR(0xC9) /* interrupt enables */
#define OSCM  TK8_SFR(0xCA) /* oscillator mode: CPUM1..0 (4..3), CLKMD (2), STPHX (1) */
#define WDTR  TK8_SFR(0xCC) /* watchdog clear: write 0x5A */
#define STKP  TK8_SFR(0xDF) /* stack pointer; bit 7 is GIE */
#define FADCIRQ TK8_BIT(0xC8, 3) /* ADC conversion done */
#define FT0IRQ  TK8_BIT(0xC8, 4)
#define FTC0IRQ TK8_BIT(0xC8, 6)
#define FADCIEN TK8_BIT(0xC9, 3)
#define FT0IEN  TK8_BIT(0xC9, 4)
#define FTC0IEN TK8_BIT(0xC9, 6)
#define FCPUM1  TK8_BIT(0xCA, 4)
#define FCPUM0  TK8_BIT(0xCA, 3)
#define FCLKMD  TK8_BIT(0xCA, 2) /* system clock: 0 fast, 1 slow */
#define FSTPHX  TK8_BIT(0xCA, 1) /* external high-speed oscillator stop */
#define FGIE    TK8_BIT(0xDF, 7) /* global interrupt enable */

/* Operation modes (CPUM1..0: 00 normal, 01 sleep, 10 green; CLKMD 1: slow) */
#define Slow2Normal (FCLKMD = 0)
#define SlowMode    (FCLKMD = 1)
#define SleepMode   (FCPUM0 = 1)
#define GreenMode   (FCPUM1 = 1)

/* Timers. The rate fields sit in bits 6..4 (divider 256 >> rate for T0 and
   the timer/counters, 128 >> rate for T1). Write T1CH before T1CL. */
#define T0M   TK8_SFR(0xD0) /* T0 mode: T0RATE2..0 (6..4, Fcpu/256 .. Fcpu/2), T0RTC (0) */
#define T0C   TK8_SFR(0xD1) /* T0 count, up to the overflow at 256 */
#define TC0M  TK8_SFR(0xD5) /* TC0 mode: TCnX8 (7), RATE2..0 (6..4), CKS (3), ALOAD (2), OUT (1), PWM (0) */
#define TC0C  TK8_SFR(0xD6) /* TC0 count */
#define TC0R  TK8_SFR(0xD7) /* TC0 reload */
#define TC0D  TK8_SFR(0xD8) /* TC0 PWM duty: the output goes low at this count */
#define TMCTL TK8_SFR(0xDD) /* timer enables (3..0), green-mode run (5..4), PWM pin outputs (7..6) */
#define FT0RTC  TK8_BIT(0xD0, 0) /* T0 counts the 32768 Hz crystal */
#define FTC0X8  TK8_BIT(0xD5, 7) /* prescaler input: 0 Fcpu, 1 Fhosc */
#define FTC0CKS TK8_BIT(0xD5, 3) /* count the TC0 pin */
#define FALOAD0 TK8_BIT(0xD5, 2) /* auto-reload; PWM period bit 1 in PWM mode */
#define FTC0OUT TK8_BIT(0xD5, 1) /* buzzer output; PWM period bit 0 in PWM mode */
#define FPWM0   TK8_BIT(0xD5, 0) /* PWM mode */
#define FT0ENB  TK8_BIT(0xDD, 0)
#define FTC0ENB TK8_BIT(0xDD, 2)
#define FTC0GN  TK8_BIT(0xDD, 4) /* TC0 keeps counting in green mode */
#define FPWM0OE TK8_BIT(0xDD, 6) /* PWM0 drives its pin */

/* ADC (Type2 layout) and its analog front end: charge pump, amplifiers,
   converter. */
#define ADM      TK8_SFR(0x80) /* ADC mode and input channel */
#define ADR      TK8_SFR(0x81) /* ADC rate and resolution */
#define ADB      TK8_SFR(0x82) /* ADC result */
#define ADCM     TK8_SFR(0x83) /* ADC reference voltage select */
#define ADCM1    TK8_SFR(0x84) /* ADC mode 1: gain of the modulator */
#define ADCM2    TK8_SFR(0x85) /* ADC mode 2: reference buffer */
#define ADCM3    TK8_SFR(0x86) /* ADC mode 3: input range */
#define ADCKS    TK8_SFR(0x87) /* ADC clock: 256 minus the Fosc periods of half an ADC clock */
#define OFFSET   TK8_SFR(0x88) /* ADC offset trim */
#define OSR      TK8_SFR(0x89) /* ADC over-sampling ratio */
#define VREG     TK8_SFR(0x8A) /* regulator control */
#define CPM      TK8_SFR(0x8B) /* charge pump mode: AVE voltage */
#define CPCKS    TK8_SFR(0x8C) /* charge pump clock */
#define AMPM     TK8_SFR(0x8D) /* amplifier gain */
#define AMPM2    TK8_SFR(0x8E) /* amplifier mode 2 */
#define AMPCHOP  TK8_SFR(0x8F) /* amplifier chopper frequency */
#define AMPCKS   TK8_SFR(0x90) /* amplifier clock */
#define AMPCHS   TK8_SFR(0x91) /* amplifier input channel */
#define PGIA1G1  TK8_SFR(0x92) /* PGIA1 first-stage gain */
#define PGIA1G2  TK8_SFR(0x93) /* PGIA1 second-stage gain */
#define PGIA1CKS TK8_SFR(0x94) /* PGIA1 chopper clock */
#define PGIA2G1  TK8_SFR(0x95) /* PGIA2 first-stage gain */
#define PGIA2G2  TK8_SFR(0x96) /* PGIA2 second-stage gain */
#define PGIA2CKS TK8_SFR(0x97) /* PGIA2 chopper clock */
#define AFEC1    TK8_SFR(0x98) /* analog control 1: references and charge pump */
#define AFEC2    TK8_SFR(0x99) /* analog control 2: amplifier and reference select */
#define AFEC3    TK8_SFR(0x9A) /* analog control 3: detector and converter */
#define AFEC4    TK8_SFR(0x9B) /* analog control 4: amplifiers of Type5 */
#define AFEC5    TK8_SFR(0x9C) /* analog control 5 */
#define FADENB    TK8_BIT(0x80, 7) /* ADC on */
#define FGCHS     TK8_BIT(0x80, 4) /* channel input on */
#define FAMPCKS   TK8_BIT(0x90, 0) /* amplifier clock from the chopper */
#define FBGRENB   TK8_BIT(0x98, 7) /* band-gap reference on */
#define FCPRENB   TK8_BIT(0x98, 6) /* charge pump regulator on */
#define FCPON     TK8_BIT(0x98, 5) /* charge pump on */
#define FCPAUTO   TK8_BIT(0x98, 4) /* charge pump in auto mode */
#define FCPSTS    TK8_BIT(0x98, 3) /* charge pump status */
#define FACMENB   TK8_BIT(0x98, 2) /* analog common voltage on */
#define FAVDDRENB TK8_BIT(0x98, 1) /* AVDDR regulator on */
#define FAVENB    TK8_BIT(0x98, 0) /* AVE output on */
#define FAMPENB   TK8_BIT(0x99, 7) /* amplifier on */
#define FCHPENB   TK8_BIT(0x99, 6) /* chopper on */
#define FRVS0     TK8_BIT(0x99, 5) /* reference select bit 0 */
#define FRVS1     TK8_BIT(0x99, 4) /* reference select bit 1 */
#define FRVS      TK8_BIT(0x99, 3) /* external reference */
#define FWRS0     TK8_BIT(0x99, 2) /* write-protect release */
#define FACMSEL   TK8_BIT(0x99, 1) /* ACM level */
#define FAVESEL   TK8_BIT(0x99, 0) /* AVE level */
#define FDTENB    TK8_BIT(0x9A, 7) /* voltage detector on */
#define FDTSEL    TK8_BIT(0x9A, 6) /* detector level */
#define FGXENB    TK8_BIT(0x9A, 5) /* GX input on */
#define FGRENB    TK8_BIT(0x9A, 4) /* GR input on */
#define FUGBH     TK8_BIT(0x9A, 3) /* unity-gain buffer high */
#define FAVDDRSEL TK8_BIT(0x9A, 2) /* AVDDR voltage */
#define FADCKINV  TK8_BIT(0x9A, 1) /* ADC clock inverted */
#define FADCHOP   TK8_BIT(0x9A, 0) /* ADC chopper on */
#define FINRENB   TK8_BIT(0x9B, 7) /* input resistor on */
#define FAREGEN1  TK8_BIT(0x9B, 6) /* regulator 1 on */
#define FAREGEN2  TK8_BIT(0x9B, 5) /* regulator 2 on */
#define FPGIA1ENB TK8_BIT(0x9B, 4) /* PGIA1 on */
#define FPGIA2ENB TK8_BIT(0x9B, 3) /* PGIA2 on */
#define FOP1ENB   TK8_BIT(0x9B, 2) /* OP1 on */
#define FOP1UGB   TK8_BIT(0x9B, 1) /* OP1 unity gain */
#define FOP2ENB   TK8_BIT(0x9B, 0) /* OP2 on */
#define FOP2UGB   TK8_BIT(0x9C, 7) /* OP2 unity gain */
#define FLVBAT    TK8_BIT(0x9C, 6) /* low-battery input: 0 VBAT/2, 1 VBAT/4 */

/* DA output. */
#define DAM   TK8_SFR(0x9D) /* DA output value */
#define DACTL TK8_SFR(0x9E) /* DA control */
#define FDAENB TK8_BIT(0x9E, 7) /* DA output on */

/* UART. Baud rate = Fuart / (16 x (D + 1) x 2^P); Fuart is the system clock,
   or Fhosc / 3 when FUCKS is set. */
#define URBRC TK8_SFR(0x9F) /* baud rate: D (7..3), P (2..0); Fuart / (16 x (D + 1) x 2^P) */
#define URM   TK8_SFR(0xA0) /* UART mode: UCKS (7), UTXIEN (3), URXIEN (2), UTXM (1), URXM (0) */
#define URST  TK8_SFR(0xA1) /* UART requests */
#define URTX  TK8_SFR(0xA2) /* transmit control: UTXEN (7), UTXPEN (6), UTXPS (5), UTXSTP (4) */
#define URRX  TK8_SFR(0xA3) /* receive control: URXEN (7), URXPEN (6), URXPS (5) */
#define URTXB TK8_SFR(0xA4) /* byte to send */
#define URRXB TK8_SFR(0xA5) /* byte received */
#define FUCKS   TK8_BIT(0xA0, 7) /* UART clock: 0 system clock, 1 Fhosc / 3 */
#define FUTXIEN TK8_BIT(0xA0, 3) /* transmit interrupt enable */
#define FURXIEN TK8_BIT(0xA0, 2) /* receive interrupt enable */
#define FUTXM   TK8_BIT(0xA0, 1) /* transmit buffer: 0 one byte, 1 two bytes */
#define FURXM   TK8_BIT(0xA0, 0) /* receive buffer: 0 one byte, 1 two bytes */
#define FUTXIRQ TK8_BIT(0xA1, 1) /* byte sent */
#define FURXIRQ TK8_BIT(0xA1, 0) /* byte received */
#define FUTXEN  TK8_BIT(0xA2, 7) /* transmitter on */
#define FUTXPEN TK8_BIT(0xA2, 6) /* send a parity bit */
#define FUTXPS  TK8_BIT(0xA2, 5) /* parity: 0 even, 1 odd */
#define FUTXSTP TK8_BIT(0xA2, 4) /* stop bits: 0 one, 1 two */
#define FURXEN  TK8_BIT(0xA3, 7) /* receiver on */
#define FURXPEN TK8_BIT(0xA3, 6) /* check the parity bit */
#define FURXPS  TK8_BIT(0xA3, 5) /* parity: 0 even, 1 odd */

/* LCD driver (Type1: one LCDM byte of duty, driver type, frame and bias). */
#define LCDM    TK8_SFR(0xA6) /* LCD mode: clock, P3 segments, bias, duty, frame (the layout of the chip) */
#define VLCD    TK8_SFR(0xA7) /* LCD voltage: duty (5..4), voltage (3..1) */
#define LCDM1   TK8_SFR(0xA8) /* LCD bias resistor select */
#define LCDM2   TK8_SFR(0xA9) /* LCD charge pump output voltage */
#define LCDCTL  TK8_SFR(0xAA) /* LCD control */
#define LCDCTL1 TK8_SFR(0xAB) /* LCD control 1: single-bit options */
#define FLCDENB  TK8_BIT(0xAA, 7) /* LCD driver on */
#define FCPEN    TK8_BIT(0xAA, 6) /* charge pump on */
#define FLCDBNK  TK8_BIT(0xAA, 5) /* LCD RAM bank 1 */
#define FLCDREF  TK8_BIT(0xAA, 4) /* internal LCD reference */
#define FVPPINTL TK8_BIT(0xAA, 3) /* VPP from the internal source */
#define FBGRSEL  TK8_BIT(0xAA, 2) /* band-gap reference for the LCD */
#define FRCLK    TK8_BIT(0xAB, 7) /* LCD clock: 0 Fcpu/128, 1 ILRC */
#define FP3SEG   TK8_BIT(0xAB, 6) /* P3 pins as segments */
#define FLCDBIAS TK8_BIT(0xAB, 5) /* bias: 0 1/3, 1 1/2 */
#define FLCDRATE TK8_BIT(0xAB, 4) /* frame rate: 0 32 Hz, 1 64 Hz */
#define FLCDTYPE TK8_BIT(0xAB, 3) /* driver: 0 resistor, 1 charge pump */
#define FCOMSEL  TK8_BIT(0xAB, 2) /* COM pins: 0 on P2, 1 on P5 */
#define FP2SEG   TK8_BIT(0xAB, 1) /* P2 pins as segments */

#endif
